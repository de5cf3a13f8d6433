// Reopening the skin shop in the town, headless on the desktop services, as the play screen's shop button
// opens it: each iteration opens the shop (its rows listed and drawn, the skin in use on the dancing
// figure) and closes it again. The time and the heap allocations are those of the opening alone; the
// shop was opened once before measuring, so its screen, rows and figure model exist, and `new_rows`
// counts rows that were not taken back from the pool (none is the goal). `allocs_per_shown_frame` counts the
// allocations of the frames while the shop stands open, after its show animation (none is the goal).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <set>

#include "apps/game/Boot.h"
#include "apps/game/DesktopServices.h"
#include "bench/AllocationCounter.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "screens/shop/SkinGUIVXT.h"
#include "ui_framework/gui/GUIController.h"

namespace {

void BM_ReopenSkinShop(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "zov-bench-skin-shop";
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    auto previousSink = platform::Log::SetSink([](const platform::LogLine&) {});
    platform::PlayerPrefs::Install(platform::PreferenceStore::OpenInMemory());
    platform::Random::Seed(1);
    {
        platform::Runtime runtime(std::make_unique<platform::ManualClock>(1.0 / 60.0));
        const game::DesktopServices services(dataDir, false);
        if (!game::Boot(runtime) ||
            !runtime.RunUntil([] { return AppManagerVXT::Ins() && AppManagerVXT::Ins()->IsInitialized(); },
                              60 * 30)) {
            state.SkipWithError("the game did not enter play");
            return;
        }
        auto* gui = ZOVExtension::GUI::GUIController::Ins();
        SkinGUIVXT* shop = gui->Open<SkinGUIVXT>();
        if (!shop || !shop->list.Get()) {
            state.SkipWithError("no skin shop");
            return;
        }
        std::set<const SkinItemVXT*> firstRows;
        for (const auto& row : shop->list.Get()->UsingItems()) firstRows.insert(row.Get());
        runtime.Run(30);
        shop->Close();
        runtime.Run(30);

        uint64_t allocations = 0;
        uint64_t shownAllocations = 0;
        int newRows = 0;
        for (auto _ : state) {
            const bench::AllocationScope counted;
            shop->Open();
            allocations += counted.Count();
            state.PauseTiming();
            for (const auto& row : shop->list.Get()->UsingItems())
                newRows += firstRows.count(row.Get()) ? 0 : 1;
            runtime.Run(15);  // the show animation
            {
                const bench::AllocationScope shown;
                runtime.Run(10);  // shown, the figure dancing
                shownAllocations += shown.Count();
            }
            shop->Close();
            runtime.Run(20);  // hidden
            state.ResumeTiming();
        }
        const double openings = static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
        state.counters["allocs_per_open"] = static_cast<double>(allocations) / openings;
        state.counters["allocs_per_shown_frame"] = static_cast<double>(shownAllocations) / (openings * 10.0);
        state.counters["new_rows"] = newRows;
        state.counters["rows"] = static_cast<double>(firstRows.size());
    }
    platform::PlayerPrefs::Install(nullptr);
    platform::Log::SetSink(std::move(previousSink));
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_ReopenSkinShop)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
