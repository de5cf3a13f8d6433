/*
 * Boots the game inside a test by filling process-wide state in a fixed order: log sink,
 * preference store, random seed, runtime, screen size, services and input source, then the first
 * scene. StartPlay then steps the runtime until a world is loaded. The destructor takes the same
 * state down again and closes the store, so one game has to be gone before the next is built.
 */
#include "tests/support/SoakGame.h"

#include "apps/game/Boot.h"
#include "apps/game/DesktopServices.h"
#include "platform/core/Random.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Services.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenTemplates.h"
#include "platform/window/UiPointerBridge.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"

namespace soak {

SoakGame::SoakGame(const Options& options) : options_(options) {
    // Info and debug lines are the game's chatter; only what may be a fault is kept.
    previousLowest_ = platform::Log::SinkLowest();
    previousSink_ = platform::Log::SetSink(
        [this](const platform::LogLine& line) {
            // The sink is in place before the runtime exists, so lines logged that early are
            // stamped 0.
            lines_.push_back({runtime_ ? runtime_->time() : 0.0, line});
        },
        platform::LogLevel::Warning);
    platform::PlayerPrefs::Install(
        platform::PreferenceStore::OpenFile(options_.dataDir / platform::kPreferenceFileName));
    platform::Random::Seed(options_.seed);
    runtime_ =
        std::make_unique<platform::Runtime>(std::make_unique<platform::ManualClock>(options_.frameSeconds));
    platform::Screen::SetSize(1280, 720);
    services_ = std::make_unique<game::DesktopServices>(options_.dataDir, options_.window);
    auto source = std::make_unique<platform::ScriptedInputSource>();
    // The input system takes ownership of the source, so the plain pointer is kept before the
    // move.
    input_ = source.get();
    platform::InputSystem::Get().SetSource(std::move(source));
    runtime_->AddSystem(std::make_unique<platform::HeadlessPointerBridge>());
    booted_ = game::Boot(*runtime_);
    platform::EventSystem::Get();
}

SoakGame::~SoakGame() {
    // In the executable's order: the services' forwarder before the runtime whose input it listens to.
    services_.reset();
    runtime_.reset();
    platform::ScreenTemplates::Clear();
    platform::Screen::Reset();
    platform::Services::Reset();
    // Closes the file: the next game on this directory opens what this one left on disk.
    platform::PlayerPrefs::Install(nullptr);
    // Put back last, so that lines logged during the teardown above are still captured; the sink
    // holds this object's address and must not outlive it.
    platform::Log::SetSink(std::move(previousSink_), previousLowest_);
}

bool SoakGame::StartPlay(double maxSeconds) {
    // The limit is a count of frames: 10 seconds at 0.25 a frame allows 40 steps.
    const int frames = static_cast<int>(maxSeconds / options_.frameSeconds);
    return booted_ && runtime_->RunUntil(
                          [] {
                              const AppManagerVXT* app = AppManagerVXT::Ins();
                              const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
                              return app && app->IsInitialized() && loader && loader->currentWorld() &&
                                     !loader->IsLoading();
                          },
                          frames);
}

}  // namespace soak
