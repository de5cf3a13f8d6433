// The whole default world in play, headless and undrawn, with the rival bots and the scripted player of the
// soak tests buying at the belt, collecting, selling, locking its barrier and strolling: the game as it boots
// (first scene, loading, the town, its store in a data directory). Each benchmark iteration is one frame of
// the runtime; the player's input for it is made before the clock starts. Reported: the median and the 95th
// percentile of a frame, the simulated seconds per real second, and heap allocations per steady frame (the
// policy's own excluded).
//
// Beside it, the same world later in play (minutes 15 to 20, when the houses are full and the rivals steal),
// and generated towns with 1 to 32 rival bots and their houses (GeneratedTown.h), each frame through
// FrameStats (median, 95th percentile, allocations per frame).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/AllocationCounter.h"
#include "bench/FrameStats.h"
#include "bench/GeneratedTown.h"
#include "economy/bots/PlayerBot.h"
#include "platform/content/Resources.h"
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

// Plays `warmSeconds` of game time, then measures `frames` frames (the benchmark's iterations).
void PlayThenMeasure(benchmark::State& state, const char* name, double warmSeconds, int rivals) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      (std::string("zov-bench-") + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const std::filesystem::path shipped = platform::Resources::ContentRoot();
    std::unique_ptr<bench::GeneratedTown> town;
    if (rivals >= 0) {
        town = std::make_unique<bench::GeneratedTown>(rivals);
        platform::Resources::SetContentRoot(town->Root());
    }
    {
        soak::SoakGame game({dir, 7});
        if (!game.StartPlay()) {
            state.SkipWithError("play was not entered");
        } else {
            soak::ScriptedPlayer player(game.Input(), 7);
            const int warm = static_cast<int>(warmSeconds / game.FrameSeconds());
            for (int i = 0; i < warm; ++i) {
                player.BeforeFrame(game.FrameSeconds());
                game.Step();
            }
            bench::FrameStats frames(static_cast<size_t>(state.max_iterations));
            for (auto _ : state) {
                player.BeforeFrame(game.FrameSeconds());
                frames.Measure([&] { game.Step(); });
            }
            frames.Report(state);
            state.counters["rival_bots"] =
                static_cast<double>(platform::FindObjectsOfType<StealBot::PlayerBot>().size());
        }
    }
    platform::Resources::SetContentRoot(shipped);
    std::filesystem::remove_all(dir);
}

// Minutes 15 to 20 of play.
void BM_WholeWorldFrameLate(benchmark::State& state) {
    PlayThenMeasure(state, "late", 15 * 60.0, -1);
}
BENCHMARK(BM_WholeWorldFrameLate)->Iterations(5 * 60 * 60)->Unit(benchmark::kMicrosecond);

// The generated town with state.range(0) rival bots: two minutes of play (every house filled, the belt's
// pool grown to what the bots keep buying), then a minute measured.
void BM_WholeWorldFrameRivals(benchmark::State& state) {
    PlayThenMeasure(state, "rivals", 600.0, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_WholeWorldFrameRivals)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Iterations(60 * 60)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
