// The worker generator's choice for one spawn, on the town's own catalogue with a few workers bought; and
// the loading of that catalogue, with every record, variant, lucky box and look the worlds name.

#include <benchmark/benchmark.h>

#include <memory>

#include "economy/datas/WorldWorkersExtension.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/datas/ListWorldDataVXT.h"
#include "play_flow/managers/DataManagerVXT.h"

namespace {

void BM_WorkerChoice(benchmark::State& state) {
    platform::PlayerPrefs::Install(nullptr);
    // The fixed seed starts each run from the same random sequence, so that timings can be
    // compared.
    platform::Random::Seed(7);
    platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
    platform::Runtime rt(std::make_unique<platform::ManualClock>());
    auto* data = platform::GameObject::Create("Data")->AddComponent<DataManagerVXT>();
    // The wait has to come before Worlds() is read, since the manager loads its data while the
    // runtime steps.
    rt.RunUntil([data] { return data->IsLoaded(); }, 60);
    auto world = data->Worlds()->GetData("world_town");
    auto workers = WorldWorkersExtension::Workers(world.get());
    // The bound is inclusive: indexes 0 to 6 mark seven workers as bought once, so the catalogue
    // must list at least seven.
    for (int i = 0; i <= 6; ++i) workers->Datas[static_cast<size_t>(i)]->SetBoughtCount(1);
    world->SetMoney(ZOVExtension::BigNumber(2e6));
    auto* gen = platform::GameObject::Create("Generator")->AddComponent<WorkerGeneratorVXT>();
    gen->buyablePity.MaxTry = gen->currentPity.MaxTry = gen->nextPity.MaxTry = gen->luckyPity.MaxTry = 8;
    // One generator serves the whole loop, so any state it keeps carries from one choice to the
    // next; DoNotOptimize keeps the unused result from being dropped.
    for (auto _ : state) benchmark::DoNotOptimize(gen->GetRandomData());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorkerChoice);

void BM_WorldCatalogueLoad(benchmark::State& state) {
    platform::PlayerPrefs::Install(nullptr);
    platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
    platform::Runtime rt(std::make_unique<platform::ManualClock>());
    for (auto _ : state) {
        // Emptied inside the timed loop, or later iterations could be served from the cache; the
        // reported time includes the clearing.
        platform::Resources::ClearCache();
        benchmark::DoNotOptimize(platform::Resources::Load<ListWorldDataVXT>("Datas/_List/Worlds"));
    }
}
BENCHMARK(BM_WorldCatalogueLoad)->Unit(benchmark::kMillisecond);

}  // namespace
