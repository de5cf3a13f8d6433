/*
 * Takes the game from launch into play and then offers shared services such as notices, colours
 * and interstitials. Start sets two things going side by side: a coroutine that waits for the data
 * lists and asks the loader for a world, and a wait for the loader and gameplay manager to be
 * initialized. When that second wait ends, Play opens the screens and activates the player. A
 * restart goes through FirstPlay, which loads the world again and passes Play as the callback.
 */
#include "play_flow/managers/AppManagerVXT.h"

#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "play_flow/AppRemoteDatasVXT.h"
#include "play_flow/datas/IWorkerCatalogue.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/INoticeScreen.h"
#include "play_flow/managers/IPlayFlowPlayer.h"
#include "play_flow/managers/PlayFlowCamera.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "publisher/ads/AdManager.h"
#include "publisher/gui/LoadingGUI.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "ui_framework/audio/AudioManager.h"
#include "ui_framework/gui/GUIController.h"
#include "ui_framework/gui/RateGUI.h"

ZOV_REGISTER_COMPONENT(AppManagerVXT, "AppManagerVXT")
    .Field("rarity", &AppManagerVXT::rarity)
    .Field("test", &AppManagerVXT::test)
    .Field("bgSound", &AppManagerVXT::bgSound)
    .Field("rarityColors", &AppManagerVXT::rarityColors)
    .Field("qualityColors", &AppManagerVXT::qualityColors);

using ZOVExtension::GUI::BaseGUI;
using ZOVExtension::GUI::GUIController;

namespace {

// Screens are found by name and handled through their base type, so this code needs no screen's
// own class. Callers must be ready for null when the lookup finds nothing.
BaseGUI* OpenByName(const char* screen) {
    BaseGUI* gui = GUIController::Ins()->GetGUI<BaseGUI>("", screen);
    if (gui) gui->Open();
    return gui;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Start-up

void AppManagerVXT::Start() {
    // The engine's level-of-detail bias (2) has no counterpart here: our renderer draws no LOD levels.
    if (auto* loading = GUIController::Ins()->Open<API::LoadingGUI>()) {
        loading->SetWait([this] { return ReadyToPlay(); });
        loading->CloseCallback = [this] { EnterPlayFirstTime(); };
    } else {
        // Without the cover nothing would ever start play; play begins once the world is ready.
        platform::Log::Error("AppManager: no loading screen; play starts when the world is ready");
        StartCoroutine(IEPlayWhenReady());
    }
    // Started with or without the loading screen, because this coroutine is what asks for the
    // first world.
    StartCoroutine(IEWaitLoadCurrentWorld());
    Own(ZOVExtension::GUI::RateGUI::OnRate.Subscribe([](int star) {
        if (auto* analytics = API::LogEvent::AnalyticsLogger::Ins())
            analytics->LogEvent("rate_app", {"star", std::to_string(star)});
    }));
}

// Either singleton may be absent while the scene starts, so a missing one counts as not ready yet.
// The loading screen and IEPlayWhenReady share this test.
bool AppManagerVXT::ReadyToPlay() const {
    const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    return loader && loader->IsInitialized() && gameplay && gameplay->IsInitialized();
}

void AppManagerVXT::EnterPlayFirstTime() {
    // Play comes before the flag, so anything it calls still sees IsInitialized as false on the
    // first entry and true on later ones.
    Play();
    isInitialized_ = true;
}

platform::Routine AppManagerVXT::IEPlayWhenReady() {
    co_await platform::WaitUntil([this] { return ReadyToPlay(); });
    EnterPlayFirstTime();
}

platform::Routine AppManagerVXT::IEWaitLoadCurrentWorld() {
    // The instance is fetched again at each check, since the data manager may not exist when the
    // coroutine starts.
    co_await platform::WaitUntil([] {
        const DataManagerVXT* data = DataManagerVXT::Ins();
        return data && data->IsLoaded();
    });
    WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    if (!loader) {
        ShowStartUpError("No world loader in the first scene.");
        co_return;
    }
    // A stored selection that names no world plays the first one (logged); no world at all stops here
    // with the cover up, instead of loading none.
    auto world = WorldLoaderVXT::CurrentOrFirstWorld(DataManagerVXT::Ins()->Worlds().get());
    if (!world) {
        ShowStartUpError(kNoWorldError);
        co_return;
    }
    // No callback is passed: the first Play comes from the loading screen's close or from
    // IEPlayWhenReady, and a callback here would run it a second time.
    loader->LoadWorld(world, nullptr);
}

void AppManagerVXT::ShowStartUpError(const std::string& line) {
    platform::Log::Error("AppManager: " + line + " The game waits on the loading screen.");
    // The log entry is written first, so the error is recorded even when there is no loading
    // screen to show it on.
    if (auto* loading = GUIController::Ins()->GetGUI<API::LoadingGUI>()) loading->ShowMessage(line);
}

void AppManagerVXT::Update() {
#ifdef ZOV_DEV_SHORTCUTS
    // Compiled in only with ZOV_DEV_SHORTCUTS; otherwise Update does nothing.
    const platform::InputSystem& input = platform::InputSystem::Get();
    if (!input.keyboardPresent()) return;
    if (input.GetKeyDown(platform::Key::O)) OpenByName(kMoneyScreen);
    if (input.GetKeyDown(platform::Key::T)) platform::Time::SetTargetFrameRate(30);
#endif
}

// ---------------------------------------------------------------------------------------------------------
// Play

void AppManagerVXT::Play() {
    // Runs on the first entry and again after a restart, so each step here has to bear being
    // repeated.
    OpenByName(kPlayScreen);
    OpenByName(kCurrencyScreen);
    if (GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins()) {
        // Nothing else sets it: the game is "playing" from the first entry into play on.
        gameplay->IsPlaying = true;
        if (IPlayFlowPlayer* player = gameplay->Player()) player->SetActivated(true);
    }
    PlayFlowCamera::OnRefocus.Invoke(false);
    ChangeMainBGMusic();
}

void AppManagerVXT::ChangeMainBGMusic() {
    if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->ChangeBGMusic(bgSound, false);
}

void AppManagerVXT::FirstPlay() {
    // Play only calls SetActivated on the player, so the game object itself is switched on here,
    // before the world is loaded.
    if (GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins())
        if (platform::Component* player = gameplay->PlayerComponent()) player->gameObject()->SetActive(true);
    if (auto* ads = API::Ads::AdManager::Ins()) ads->ActiveBanner(true);
    WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    const DataManagerVXT* data = DataManagerVXT::Ins();
    auto world = WorldLoaderVXT::CurrentOrFirstWorld(data ? data->Worlds().get() : nullptr);
    if (!loader || !world) {
        platform::Log::Error("AppManager: nothing to reload after the restart (no world loader or no world)");
        return;
    }
    loader->LoadWorld(world, [this] { Play(); });
}

// ---------------------------------------------------------------------------------------------------------
// Services

void AppManagerVXT::ShowInter(const std::string& location, std::function<void()> finish) {
    auto* ads = API::Ads::AdManager::Ins();
    if (ads && CanShowInter()) {
        platform::Log::Debug("Show inter");
        // finish moves into the callback, which is why this branch must return before the call at
        // the end. The wrapper accepts an empty finish.
        ads->ShowFull(location, [finish = std::move(finish)] {
            if (finish) finish();
        });
        return;
    }
    // Without an ad, finish runs inside this call, before ShowInter returns.
    if (finish) platform::Guarded("ShowInter finish", finish);
}

bool AppManagerVXT::CanShowInter() const {
    const auto world = WorldLoaderVXT::PlayedWorld();
    // The world holds its roster as a plain base record, so the cast looks for the catalogue
    // interface. No world, no roster or a record of another type all count as index 0.
    const auto* catalogue = world ? dynamic_cast<const IWorkerCatalogue*>(world->Workers.get()) : nullptr;
    const int highest = catalogue ? catalogue->HighestBoughtIndex() : 0;
    const AppRemoteDatasVXT* remote = AppRemoteDatasVXT::Ins();
    const int level = remote ? remote->LevelShowInter : kDefaultLevelShowInter;
    // At the default level of 2, a highest index of 1 shows no ad and 2 does. A remote level of 0
    // lets ads through even without a roster.
    return highest >= level;
}

void AppManagerVXT::ShowNotify(const std::string& content) {
    BaseGUI* gui = OpenByName(kNoticeScreen);
    // The cast gives null both for a screen that was not found and for one that takes no notice
    // text; the content is then dropped.
    if (auto* notice = dynamic_cast<INoticeScreen*>(gui)) notice->SetContent(content);
}

platform::Color AppManagerVXT::GetRarityColor(int rarityValue) const {
    // Negative values must be ruled out before the cast to size_t, which would turn -1 into a huge
    // index. With seven colours, 0 to 6 are looked up and 7 gives white.
    if (rarityValue < 0 || rarityValue >= static_cast<int>(rarityColors.size()))
        return platform::Color::White();
    return rarityColors[static_cast<size_t>(rarityValue)];
}

platform::Color AppManagerVXT::GetQualityColor(int quality) const {
    // Same bounds as for rarity; an empty list gives white for every quality.
    if (quality < 0 || quality >= static_cast<int>(qualityColors.size())) return platform::Color::White();
    return qualityColors[static_cast<size_t>(quality)];
}
