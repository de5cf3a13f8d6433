#pragma once
// The game booted as the executable boots it headless (apps/game): its preference store in a data
// directory, the seeded random generator, the manual clock, the desktop services and the first scene, with
// a scripted input source that a test (or the scripted player) pushes events into. Log lines are captured
// while it lives. Destroying it quits the game: every object, the runtime and the store are closed, so a
// second one on the same data directory is a restart of the game.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/ScriptedInputSource.h"

namespace game {
class DesktopServices;
}

namespace soak {

struct CapturedLine {
    double time = 0.0;
    platform::LogLine line;
};

class SoakGame {
  public:
    struct Options {
        std::filesystem::path dataDir;
        uint32_t seed = 1;
        double frameSeconds = 1.0 / 60.0;
        // The desktop services as the window sets them up (the placeholder ad drawn through the UI).
        bool window = false;
    };

    explicit SoakGame(const Options& options);
    ~SoakGame();
    SoakGame(const SoakGame&) = delete;
    SoakGame& operator=(const SoakGame&) = delete;

    // False when the first scene could not be booted (logged).
    bool Booted() const { return booted_; }
    // Steps until the start-up has entered play in a world; false if it has not within the seconds.
    bool StartPlay(double maxSeconds = 60.0);
    void Step() { runtime_->Step(); }

    double Time() const { return runtime_->time(); }
    int Frames() const { return runtime_->frameCount(); }
    double FrameSeconds() const { return options_.frameSeconds; }
    uint32_t Seed() const { return options_.seed; }
    platform::Runtime& Runtime() { return *runtime_; }
    platform::ScriptedInputSource& Input() { return *input_; }
    // Warnings and errors logged since the boot, with the game time they came at.
    const std::vector<CapturedLine>& Lines() const { return lines_; }

  private:
    Options options_;
    std::vector<CapturedLine> lines_;
    platform::Log::Sink previousSink_;
    platform::LogLevel previousLowest_ = platform::LogLevel::Debug;
    std::unique_ptr<platform::Runtime> runtime_;
    std::unique_ptr<game::DesktopServices> services_;
    platform::ScriptedInputSource* input_ = nullptr;
    bool booted_ = false;
};

}  // namespace soak
