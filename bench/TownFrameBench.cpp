// One frame of play in the town: the first scene's managers, player and camera rig, the world scene with
// its conveyor workers walking and respawning, the coin bar. Started as the game starts (loading screen,
// world load, play), on the scripted ads service so nothing waits on a network or a tap. The player stands
// at its house, beside the belt where each passing worker's buy button comes and goes, or on the town
// barrier's lock plate while the barrier counts down, or at its house with every free slot earning (each
// producer's income stored once a second). Reports the median and 95th-percentile frame and the
// allocations per frame (FrameStats.h).

#include <benchmark/benchmark.h>

#include <memory>

#include "apps/game/Boot.h"
#include "bench/FrameStats.h"
#include "characters/player/PlayerVXT.h"
#include "economy/barrier/HouseLockerVXT.h"
#include "economy/barrier/LockerGroup.h"
#include "economy/datas/WorldWorkersExtension.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/ScriptedAdsService.h"
#include "platform/services/ScriptedRemoteConfigService.h"
#include "platform/services/Services.h"
#include "platform/ui/ScreenTemplates.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "screens/tutorial/ButtonTutorialVXT.h"

namespace {

// Thirty seconds of play measured: workers walk the belt, recycle and respawn.
constexpr int kMeasuredFrames = 1800;

// Where the player stands while the frames are timed.
enum class Spot { House, Belt, LockPlate, FullHouse };

void TownFrame(benchmark::State& state, Spot spot) {
    auto previousSink = platform::Log::SetSink([](const platform::LogLine&) {});
    platform::PlayerPrefs::Install(nullptr);
    platform::Random::Seed(7);
    platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
    platform::Services::InstallAds(std::make_unique<platform::ScriptedAdsService>());
    platform::Services::InstallRemoteConfig(std::make_unique<platform::ScriptedRemoteConfigService>());
    {
        platform::Runtime rt(std::make_unique<platform::ManualClock>(1.0 / 60.0));
        game::Boot(rt);
        // A returning player: the first-time click hints (which hold the game) were answered before.
        ButtonTutorialVXT::SetDoneFor("buy_worker");
        ButtonTutorialVXT::SetDoneFor("collect_money");
        rt.RunUntil([] { return AppManagerVXT::Ins()->IsInitialized(); }, 60 * 30);
        rt.Run(60 * 10);  // the conveyor at its steady count, workers recycled and respawned
        PlayerVXT* player = platform::FindObjectOfType<PlayerVXT>();
        if (spot == Spot::Belt && player)
            player->SetPosition(platform::Vector3(0, 0.05f, 1.7f), platform::Quaternion::Identity());
        if (spot == Spot::LockPlate && player)
            if (const LockerGroup* plate = platform::FindObjectOfType<LockerGroup>())
                player->SetPosition(plate->transform()->position() + platform::Vector3(0, 0.05f, 0),
                                    platform::Quaternion::Identity());
        if (spot == Spot::FullHouse)
            if (WorkerHouseVXT* house = WorkerHouseVXT::PlayerHouse()) {
                const auto all = WorldWorkersExtension::AllWorkers(WorldLoaderVXT::PlayedWorld().get());
                while (WorkerSlotVXT* slot = house->GetAvailableSlot()) slot->InitWorker(all->Datas.front());
            }
        rt.Run(60);
        // The barrier the plate locked counts down, with its plate text, for as long as the benchmark runs.
        if (spot == Spot::LockPlate)
            if (HouseLockerVXT* locker = platform::FindObjectOfType<HouseLockerVXT>()) {
                if (!locker->IsLocked()) state.SkipWithError("the plate did not lock the barrier");
                locker->Lock(1.0e6f);
            }
        bench::FrameStats frames(kMeasuredFrames);
        for (auto _ : state) frames.Measure([&] { rt.Step(); });
        frames.Report(state);
        state.counters["workers"] = static_cast<double>(WorkerGeneratorVXT::Ins()->Workers().size());
    }
    platform::ScreenTemplates::Clear();
    platform::Services::Reset();
    platform::Log::SetSink(std::move(previousSink));
}
void BM_TownFrame(benchmark::State& state) {
    TownFrame(state, Spot::House);
}
void BM_TownFrameAtTheBelt(benchmark::State& state) {
    TownFrame(state, Spot::Belt);
}
void BM_TownFrameOnTheLockPlate(benchmark::State& state) {
    TownFrame(state, Spot::LockPlate);
}
BENCHMARK(BM_TownFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownFrameAtTheBelt)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
void BM_TownFrameFullHouse(benchmark::State& state) {
    TownFrame(state, Spot::FullHouse);
}
BENCHMARK(BM_TownFrameOnTheLockPlate)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownFrameFullHouse)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
