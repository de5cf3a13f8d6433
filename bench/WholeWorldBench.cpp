// The whole default world in play, headless and undrawn, with the rival bots and the scripted player of the
// soak tests buying at the belt, collecting, selling, locking its barrier, tapping boosters and strolling,
// and two boosters (speed and income) running with their countdowns on the play screen: the game as it boots
// (first scene, loading, the town, its store in a data directory). Each benchmark iteration is one frame of
// the runtime; the player's input for it is made before the clock starts. Reported: the median and the 95th
// percentile of a frame, the simulated seconds per real second, and heap allocations per steady frame (the
// policy's own excluded).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/AllocationCounter.h"
#include "bench/RunningBoosters.h"
#include "economy/bots/PlayerBot.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SoakGame.h"

namespace {

void BM_WholeWorldFrame(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zov-bench-world-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    {
        soak::SoakGame game({dir, 7});
        if (!game.StartPlay()) {
            state.SkipWithError("play was not entered");
            return;
        }
        soak::ScriptedPlayer player(game.Input(), 7);
        // Ten seconds of play first: the belt at its steady count and the player out on its errands.
        for (int i = 0; i < 600; ++i) {
            player.BeforeFrame(game.FrameSeconds());
            game.Step();
        }
        bench::RunningBoosters boosters;
        if (!boosters.Start()) {
            state.SkipWithError("no boosters to run");
            return;
        }
        for (int i = 0; i < 60; ++i) {
            player.BeforeFrame(game.FrameSeconds());
            game.Step();
        }
        std::vector<double> frames;
        frames.reserve(1 << 20);
        uint64_t allocations = 0;
        double real = 0.0;
        for (auto _ : state) {
            player.BeforeFrame(game.FrameSeconds());
            const uint64_t before = bench::AllocationCount();
            const auto start = std::chrono::steady_clock::now();
            {
                const bench::TraceAllocations traced;  // see AllocationCounter.h
                game.Step();
            }
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            allocations += bench::AllocationCount() - before;
            state.SetIterationTime(seconds);
            real += seconds;
            if (frames.size() < frames.capacity()) frames.push_back(seconds);
        }
        if (!frames.empty()) {
            std::sort(frames.begin(), frames.end());
            state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
            state.counters["p95_ms"] = frames[std::min(frames.size() - 1, frames.size() * 95 / 100)] * 1e3;
        }
        const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["sim_per_real"] = real > 0.0 ? n * game.FrameSeconds() / real : 0.0;
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
        state.counters["rival_bots"] =
            static_cast<double>(platform::FindObjectsOfType<StealBot::PlayerBot>().size());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WholeWorldFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
