// Game executable: parses the command line, opens the save store, boots the first scene and runs the
// frame loop in a window or headless.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/game/Boot.h"
#include "apps/game/DesktopServices.h"
#include "apps/game/GameOptions.h"
#include "apps/game/PlaySummary.h"
#include "apps/game/SaveFolder.h"
#include "characters/player/PlayerVXT.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/JsonInputScript.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/window/GameWindow.h"
#include "platform/window/UiPointerBridge.h"
#include "ui_framework/canvas/FpsLogger.h"

int main(int argc, char** argv) {
    const game::GameOptions options =
        game::GameOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::fprintf(stderr, "zov_game: %s\n%s", options.error.c_str(), game::GameOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(game::GameOptions::Usage(), stdout);
        return 0;
    }

    const std::filesystem::path dataDir =
        options.dataDir.empty() ? platform::DefaultDataDirectory() : std::filesystem::path(options.dataDir);
    // Declared before the runtime, so the directory stays locked until every object has gone.
    game::SaveFolder saves;
    if (!saves.Open(dataDir, options.noSave, !options.headless)) return game::SaveFolder::kExitCannotSave;

    const uint32_t seed =
        options.seedGiven
            ? options.seed
            : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    platform::Random::Seed(seed);

    std::unique_ptr<platform::GameWindow> window;
    if (!options.headless) window = platform::GameWindow::Open("ZOV Game", 1280, 720);
    const bool headless = !window;

    std::unique_ptr<platform::Clock> clock;
    if (headless)
        clock = std::make_unique<platform::ManualClock>(1.0 / 60.0);
    else
        clock = std::make_unique<platform::WallClock>();
    platform::Runtime runtime(std::move(clock));
    platform::GameWindow* win = window ? &runtime.AddSystem(std::move(window)) : nullptr;
    // Sound only with a window; headless runs keep the silent back-end.
    if (win)
        if (auto device = platform::SdlAudioBackend::Open())
            platform::AudioSystem::Current().SetBackend(std::move(device));

    // A headless run lays the HUD out as the window opens, so a script's screen points mean the same there.
    if (headless) platform::Screen::SetSize(1280, 720);
    const game::DesktopServices services(dataDir, win != nullptr);
    if (headless && !options.inputScript.empty()) {
        // Read before anything boots, and installed before the first frame, so the script's frame 0 is the
        // run's first frame.
        auto script = std::make_unique<platform::ScriptedInputSource>();
        std::string error;
        if (!platform::JsonInputScript::LoadFile(options.inputScript, platform::InputSystem::Get(),
                                                 1.0 / 60.0, *script, &error)) {
            std::fprintf(stderr, "zov_game: --input-script: %s\n", error.c_str());
            return 2;
        }
        platform::InputSystem::Get().SetSource(std::move(script));
        runtime.AddSystem(std::make_unique<platform::HeadlessPointerBridge>());
    }
    if (!game::Boot(runtime)) return 1;
    if (options.showFps)
        for (auto* counter : platform::FindObjectsOfType<ZOVExtension::GUI::FpsLogger>(true))
            counter->showFps = true;
    // The window (or the script's mouse) hands pointer input to the UI event system while the runtime walks
    // its systems; made now, it is not added to that list in the middle of the walk.
    platform::EventSystem::Get();

    const auto realStart = std::chrono::steady_clock::now();
    auto realSeconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    };
    if (headless) {
        // The manual clock steps 1/60 s of real time per frame: N seconds are exactly 60 N frames.
        const double seconds = options.seconds.value_or(10.0);
        const long frames = std::lround(seconds * 60.0);
        for (long i = 0; i < frames; ++i) runtime.Step();
        std::printf(
            "headless run: %d frames, %.2f s game time, %.2f s real time, %zu objects alive (seed %u)\n",
            platform::Time::frameCount(), runtime.time(), realSeconds(), runtime.Objects().size(), seed);
        std::printf("%s\n", game::PlaySummary().c_str());
        if (const PlayerVXT* player = platform::FindObjectOfType<PlayerVXT>()) {
            const platform::Vector3 p = player->transform()->position();
            std::printf("player at (%.3f, %.3f, %.3f), %s\n", p.x, p.y, p.z,
                        player->IsGrounded() ? "on the ground" : "in the air");
        }
        return saves.Finish() ? 0 : game::SaveFolder::kExitCannotSave;
    }
    while (!win->QuitRequested()) {
        const bool last = options.seconds && realSeconds() >= *options.seconds;
        if (last && !options.screenshot.empty()) win->RequestScreenshot(options.screenshot);
        runtime.Step();
        if (last) break;
    }
    return saves.Finish() ? 0 : game::SaveFolder::kExitCannotSave;
}
