// Game executable: parses the command line, finds the content, opens the save store, boots the first scene
// and runs the frame loop in a window or headless.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "apps/game/Boot.h"
#include "apps/game/ContentFolder.h"
#include "apps/game/DesktopServices.h"
#include "apps/game/GameOptions.h"
#include "apps/game/PlaySummary.h"
#include "apps/game/SaveFolder.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/content/Resources.h"
#include "platform/core/Format.h"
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

namespace {

int Refuse(const std::string& message) {
    std::fprintf(stderr, "zov_game: %s\n", message.c_str());
    return 2;
}

}  // namespace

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
    if (options.verbose) platform::Log::SetPrintLevel(platform::LogLevel::Debug);

    const game::ContentFolder content =
        game::ContentFolder::Find(options.contentDir, std::getenv("ZOV_CONTENT_DIR"),
                                  game::ContentFolder::RunningExecutable(argv[0]), ZOV_CONTENT_DIR);
    if (!content.error.empty()) return Refuse(content.error);
    platform::Resources::SetContentRoot(content.path);
    platform::AudioClips::SetContentRoot(content.path);
    platform::Log::Debug("Content from " + content.path.string() + " (" + content.from + ")");

    if (!options.screenshot.empty()) {
        // Found out now rather than after the whole run.
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::absolute(options.screenshot, ec).parent_path();
        if (!std::filesystem::is_directory(folder, ec))
            return Refuse("--screenshot: the folder '" + folder.string() + "' does not exist");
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
    if (headless && !options.screenshot.empty()) {
        platform::Log::Error("--screenshot needs a window, and none could be opened");
        return 1;
    }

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
        std::printf("%s\n%s\n", game::PlaySummary().c_str(), game::PlayerSummary().c_str());
        const bool saved = saves.Finish();
        if (!game::PlayEntered()) {
            // A run that was meant to play and never did is a failure a script must be able to see.
            platform::Log::Error(platform::Format("Play was never entered in {:g} s of game time", seconds));
            return 1;
        }
        return saved ? 0 : game::SaveFolder::kExitCannotSave;
    }
    for (bool last = false; !last;) {
        last = win->QuitRequested() || (options.seconds && realSeconds() >= *options.seconds);
        // The last frame drawn is the one at the end of --seconds, or the one after the window was closed.
        if (last && !options.screenshot.empty()) win->RequestScreenshot(options.screenshot);
        runtime.Step();
    }
    const double real = realSeconds();
    std::printf("window run: %ld frames drawn in %.2f s real time, %.1f frames per second (seed %u)\n",
                win->FramesDrawn(), real, real > 0.0 ? static_cast<double>(win->FramesDrawn()) / real : 0.0,
                seed);
    std::printf("%s\n%s\n", game::PlaySummary().c_str(), game::PlayerSummary().c_str());
    const bool saved = saves.Finish();
    if (!options.screenshot.empty() && win->screenshotState() != platform::GameWindow::ScreenshotState::Saved)
        return 1;
    return saved ? 0 : game::SaveFolder::kExitCannotSave;
}
