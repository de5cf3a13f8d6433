// Drawing one frame of the town, as the window draws it, into an off-screen framebuffer (SDL's off-screen
// driver: no display needed): the world through the main camera (the draw list built, uploaded and drawn),
// then the UI over it, waiting for the GPU to finish. The game is booted as the executable boots it and
// played with the player standing at the belt; each iteration steps the game untimed, then times the
// drawing alone, so it reads beside the simulation's frame figures (BM_WholeWorldFrame). Reported: the
// median and 95th-percentile drawing time, its heap allocations (the GL driver's own apart), and the world
// vertices sent to the GPU per frame: of meshes (static: sent once, so none in a steady frame) and made that
// frame (dynamic: sprites, ribbons, particles). Skipped when no off-screen OpenGL 3.3 context can be made.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/FrameStats.h"
#include "characters/player/PlayerVXT.h"
#include "platform/core/Runtime.h"
#include "platform/math/Quaternion.h"
#include "platform/window/OffscreenTarget.h"
#include "play_flow/managers/PlayFlowCamera.h"
#include "tests/support/SoakGame.h"

namespace {

constexpr int kDrawnFrames = 300;

void BM_TownDraw(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zov-bench-draw-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    {
        soak::SoakGame game({dir, 7});
        std::string why;
        auto target = platform::OffscreenTarget::Open(1280, 720, &why);
        if (!target) {
            state.SkipWithError(why.c_str());
            return;
        }
        bench::CountDriverApart();
        if (!game.StartPlay()) {
            state.SkipWithError("play was not entered");
            return;
        }
        // At the belt, facing it from the house's side: workers, their bars and buttons, the houses beyond.
        if (PlayerVXT* player = platform::FindObjectOfType<PlayerVXT>()) {
            player->SetPosition(platform::Vector3(0, 0.05f, 1.7f),
                                platform::Quaternion::LookRotation(platform::Vector3(0, 0, -1)));
            PlayFlowCamera::OnResetAngle.Invoke();
        }
        for (int i = 0; i < 120; ++i) game.Step();
        // The first drawn frame sends the meshes to the GPU; steady frames are measured.
        target->Draw();
        bench::FrameStats frames(kDrawnFrames);
        double staticVertices = 0.0, dynamicVertices = 0.0;
        for (auto _ : state) {
            state.PauseTiming();
            game.Step();
            state.ResumeTiming();
            frames.Measure([&] { target->Draw(); });
            staticVertices += static_cast<double>(target->StaticVerticesUploaded());
            dynamicVertices += static_cast<double>(target->DynamicVerticesUploaded());
        }
        frames.Report(state);
        const auto n = static_cast<double>(state.iterations());
        state.counters["static_vertices_uploaded_per_frame"] = staticVertices / n;
        state.counters["dynamic_vertices_uploaded_per_frame"] = dynamicVertices / n;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TownDraw)->Iterations(kDrawnFrames)->Unit(benchmark::kMillisecond);

}  // namespace
