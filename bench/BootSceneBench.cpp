// The first scene in play, headless on the manual clock, as `zov_game --headless --show-fps` runs it: the
// town with its player, conveyor workers, camera rig and HUD (its canvas helpers, the frame counter on, the
// play screen's press-scale buttons; the reachability probe is off headless), on the desktop services.
// Reports the median and 95th-percentile frame time and the heap allocations of the steady frames after a
// warm-up (the counting allocator of AllocationCounter.h). Goal for a whole world in play: 0.1 ms median, no
// allocation.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "apps/game/Boot.h"
#include "apps/game/DesktopServices.h"
#include "bench/FrameStats.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSource.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/SceneDrawList.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/window/UiPointerBridge.h"
#include "ui_framework/canvas/FpsLogger.h"

namespace {

// Ten seconds of play before measuring: start-up, the first loads, the first workers on the belt.
constexpr int kWarmUpFrames = 600;
// Thirty seconds measured: workers walking the belt, recycling and respawning.
constexpr int kMeasuredFrames = 1800;

// A finger that goes down in the middle of the screen and keeps dragging in a slow circle (the touch
// panel turning the camera rotator), so the input and UI event paths are part of the frame.
class DraggingFinger final : public platform::InputSource {
  public:
    void Drain(std::vector<platform::InputEvent>& out) override {
        const platform::Vector2 centre(platform::Screen::width() * 0.5f, platform::Screen::height() * 0.5f);
        const float a = static_cast<float>(poll_++) * 0.05f;
        const platform::Vector2 at = centre + platform::Vector2(std::cos(a), std::sin(a)) * 120.0f;
        out.push_back(poll_ == 1 ? platform::InputEvent::TouchDown(0, at)
                                 : platform::InputEvent::TouchMove(0, at));
    }

  private:
    int poll_ = 0;
};

// What the window does with touches: hands them to the UI event system (the touch panel drags).
class PointerForwarder final : public platform::FrameSystem {
  public:
    void PollInput() override {
        platform::UiPointerBridge::Forward(platform::InputSystem::Get().touches(),
                                           platform::EventSystem::Get(), platform::Screen::width(),
                                           platform::Screen::height());
    }
};

// What the window draws from, without the GL calls: the scene's and the UI's draw lists.
class DrawListBuilder final : public platform::FrameSystem {
  public:
    void Draw() override {
        if (const platform::Camera* cam = platform::Camera::main())
            platform::SceneDrawList::Build(*cam, scene_);
        platform::UiDrawList::Build(ui_);
        benchmark::DoNotOptimize(scene_.opaque.data());
        benchmark::DoNotOptimize(ui_.begin());
    }

  private:
    platform::SceneDrawList scene_;
    platform::UiDrawCommands ui_;
};

enum class Extra { None, Dragging, DrawLists };

void RunBootScene(benchmark::State& state, Extra extra) {
    const bool dragging = extra == Extra::Dragging;
    const auto dataDir = std::filesystem::temp_directory_path() / "zov-bench-boot";
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    platform::PlayerPrefs::Install(platform::PreferenceStore::OpenInMemory());
    platform::Random::Seed(1);
    {
        platform::Runtime runtime(std::make_unique<platform::ManualClock>(1.0 / 60.0));
        const game::DesktopServices services(dataDir, false);
        if (!game::Boot(runtime)) {
            state.SkipWithError("the Boot scene did not load");
            return;
        }
        for (auto* counter : platform::FindObjectsOfType<ZOVExtension::GUI::FpsLogger>(true))
            counter->showFps = true;
        if (dragging) {
            // After the input system, so that it forwards the touches of the same frame.
            platform::InputSystem::Get().SetSource(std::make_unique<DraggingFinger>());
            platform::EventSystem::Get();
            runtime.AddSystem(std::make_unique<PointerForwarder>());
        }
        if (extra == Extra::DrawLists) runtime.AddSystem(std::make_unique<DrawListBuilder>());
        runtime.Run(kWarmUpFrames);

        bench::FrameStats frames(kMeasuredFrames);
        for (auto _ : state) frames.Measure([&] { runtime.Step(); });
        frames.Report(state);
    }
    std::filesystem::remove_all(dataDir);
}

void BM_BootSceneFrame(benchmark::State& state) {
    RunBootScene(state, Extra::None);
}
BENCHMARK(BM_BootSceneFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

void BM_BootSceneFrameDragging(benchmark::State& state) {
    RunBootScene(state, Extra::Dragging);
}
BENCHMARK(BM_BootSceneFrameDragging)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

void BM_BootSceneFrameWithDrawLists(benchmark::State& state) {
    RunBootScene(state, Extra::DrawLists);
}
BENCHMARK(BM_BootSceneFrameWithDrawLists)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
