/*
 * Ties one lasting player to whichever world is loaded: each InitMap call replaces the held world
 * manager and house, and RefreshPosition later sends the player back to that same house. A
 * repeating routine advances the stored play time, while Update sums frame time into a separate
 * counter in memory. The player's death arrives through the subscription made in Start and leads,
 * after a delay, to a screen. RestartGame depends on its order: gather the owned skins, wipe,
 * write them back, announce, then re-enter play.
 */
#include "play_flow/managers/GameplayManagerVXT.h"

#include <vector>

#include "framework/extensions/PrefsExtension.h"
#include "framework/manager/ZOVEManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/boosters/BoosterManagerVXT.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/PlayFlowCamera.h"
#include "play_flow/managers/WipedStore.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "play_flow/managers/WorldManagerVXT.h"
#include "publisher/log_event/AnalyticsEventExtension.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "ui_framework/gui/GUIController.h"

ZOV_REGISTER_COMPONENT(GameplayManagerVXT, "GameplayManagerVXT")
    .Field("player", &GameplayManagerVXT::player)
    .Field("configs", &GameplayManagerVXT::configs)
    .Field("flyVehicle", &GameplayManagerVXT::flyVehicle)
    .Field("boosterShield", &GameplayManagerVXT::boosterShield);

using platform::PlayerPrefs;

IPlayFlowPlayer* GameplayManagerVXT::Player() const {
    return player.Get();
}

WorldManagerVXT* GameplayManagerVXT::RoomManager() const {
    return roomManager_.Get();
}

IWorldHouse* GameplayManagerVXT::PlayerHouse() const {
    return playerHouse_.Get();
}

ViewConfigs GameplayManagerVXT::GetViewConfig(bool /*isTPS*/) const {
    return configs ? configs->TPSConfigs : ViewConfigs{};
}

int GameplayManagerVXT::PlayTime() const {
    return ZOVExtension::PrefsExtension::GetCount(kPlayTimeKey);
}

void GameplayManagerVXT::SetPlayTime(int seconds) {
    PlayerPrefs::SetInt(kPlayTimeKey, seconds);
    OnUpdatePlayTime.Invoke(static_cast<float>(seconds));
}

// ---------------------------------------------------------------------------------------------------------
// Start and frames

void GameplayManagerVXT::Start() {
    StartCoroutine(IEWaitLoadData());
    StartCoroutine(IEUpdatePlayTime());
    // The player is looked up once, here; one assigned to the field after Start would have no
    // death handling.
    if (IPlayFlowPlayer* p = Player())
        Own(p->SubscribeDie(
            [this](const std::string& location, bool canRevive) { OnPlayerDie(location, canRevive); }));
}

platform::Routine GameplayManagerVXT::IEWaitLoadData() {
    co_await platform::WaitUntil([] {
        const DataManagerVXT* data = DataManagerVXT::Ins();
        return data && data->IsLoaded();
    });
}

platform::Routine GameplayManagerVXT::IEUpdatePlayTime() {
    while (true) {
        co_await platform::WaitForSeconds(1.0);
        // The total is read from the store on every tick and not cached, so after RestartGame
        // wipes the key the count goes on from the wiped value. TimeDay is not stored and is
        // unaffected by the wipe.
        SetPlayTime(ZOVExtension::PrefsExtension::NextCount(PlayTime()));
        ++TimeDay;
    }
}

void GameplayManagerVXT::Update() {
    DeveloperKeys();
    playTime += platform::Time::deltaTime();
}

// Without ZOV_DEV_SHORTCUTS the body compiles to nothing, so Update may call it unconditionally.
// Each shortcut is a letter held together with a digit.
void GameplayManagerVXT::DeveloperKeys() {
#ifdef ZOV_DEV_SHORTCUTS
    const platform::InputSystem& input = platform::InputSystem::Get();
    if (!input.keyboardPresent()) return;
    using platform::Key;
    if (input.GetKey(Key::V)) {
        IPlayFlowPlayer* p = Player();
        if (p && input.GetKey(Key::Digit1)) p->SetVehicle(flyVehicle);
        if (p && input.GetKey(Key::Digit2)) p->SetVehicle(nullptr);
    }
    // Through the pause counter, so a pause screen that closes brings back the chosen scale.
    if (input.GetKey(Key::F)) {
        if (input.GetKey(Key::Digit1)) ZOVExtension::ZOVEManager::Ins()->SetTimeScale(0.1f);
        if (input.GetKey(Key::Digit2)) ZOVExtension::ZOVEManager::Ins()->SetTimeScale(1.0f);
        if (input.GetKey(Key::Digit3)) ZOVExtension::ZOVEManager::Ins()->SetTimeScale(15.0f);
    }
    if (input.GetKey(Key::C)) {
        const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
        WorldDataVXT* world = loader ? loader->currentWorld().get() : nullptr;
        if (world) {
            // GetKeyDown answers once per press, so holding the digit does not repeat the call
            // every frame. The vehicle and time scale keys can use GetKey because they set the
            // same state again.
            if (input.GetKeyDown(Key::Digit1)) world->Get(ZOVExtension::BigNumber(1000.0), 2);
            if (input.GetKeyDown(Key::Digit2)) world->Get(ZOVExtension::BigNumber(1.0, 2), 2);
            if (input.GetKeyDown(Key::Digit3)) world->Get(ZOVExtension::BigNumber(1.0, 3), 2);
        }
    }
#endif
}

// ---------------------------------------------------------------------------------------------------------
// Worlds

void GameplayManagerVXT::InitMap(WorldManagerVXT& roomManager) {
    roomManager_ = &roomManager;
    // The house is claimed and made the player's before IEInitBot starts below, so the bots'
    // set-up begins with that house already taken. When no house is empty the reference reads as
    // none, the player stays where it is, and the bots and the event still go ahead.
    playerHouse_ = platform::InterfaceRef<IWorldHouse>::Of(roomManager.GetEmptyHouse());
    if (IWorldHouse* house = playerHouse_.Get()) {
        house->InitPlayerHouse();
        if (IPlayFlowPlayer* p = Player())
            if (platform::Transform* start = house->StartPoint()) p->SetPosition(*start);
        PlayFlowCamera::OnResetAngle.Invoke();
    } else {
        platform::Log::Warning("Gameplay: the world '" + roomManager.gameObject()->name() +
                               "' has no empty house for the player");
    }
    // Started on the world's manager, not on this persistent object, so the routine belongs to the
    // world it fills. It is not awaited: OnInitMap subscribers must not assume that the bots are
    // finished.
    roomManager.StartCoroutine(roomManager.IEInitBot());
    OnInitMap.Invoke(&roomManager);
}

void GameplayManagerVXT::ResetPlayerParent() {
    // Moves the player out from under any object of the outgoing world, which would otherwise take
    // the player with it when its scene is unloaded.
    if (platform::Component* p = player.GetComponent()) p->transform()->SetParent(transform());
}

void GameplayManagerVXT::RefreshPosition() {
    IPlayFlowPlayer* p = Player();
    if (!p) return;
    // Checked before the house lookup, so the player gets the refusal notice even when there is no
    // house to return to.
    if (p->IsCarryingWorker()) {
        if (AppManagerVXT* app = AppManagerVXT::Ins()) app->ShowNotify(kRefreshRefused);
        return;
    }
    // A world left behind (or one whose houses were never handed out) has no house to go back to.
    IWorldHouse* house = PlayerHouse();
    platform::Transform* start = house ? house->StartPoint() : nullptr;
    if (!start) return;
    p->SetPosition(*start);
    PlayFlowCamera::OnResetAngle.Invoke();
}

void GameplayManagerVXT::Replay() {
    OnReplay.Invoke();
}

void GameplayManagerVXT::Revive() {
    if (!boosterShield) {
        platform::Log::Warning("Gameplay: no shield booster to revive with");
        return;
    }
    BoosterManagerVXT* boosters = BoosterManagerVXT::Ins();
    if (!boosters) {
        platform::Log::Warning("Gameplay: no booster manager to revive with");
        return;
    }
    boosters->UseBooster(boosterShield, kRevivePlacement);
}

void GameplayManagerVXT::OnPlayerDie(const std::string& location, bool canRevive) {
    const IPlayFlowPlayer* p = Player();
    // Read at the moment of death, before the delayed screen, while it still names the ground that
    // matters. Empty names become "unknown", so neither the log nor the analytics event carries a
    // blank value.
    const std::string ground = p ? p->LastStandingGround() : std::string();
    const std::string locationText = location.empty() ? "unknown" : location;
    const std::string groundText = ground.empty() ? "unknown" : ground;
    platform::Log::Debug("Player die " + locationText + " - " + groundText);
    if (auto* analytics = API::LogEvent::AnalyticsLogger::Ins())
        analytics->LogEvent(
            "player_die",
            std::vector<API::LogEvent::AnalyticsParameter>{
                {"location", locationText},
                {"last_stand_ground", API::LogEvent::AnalyticsEventExtension::ToAnalyticsEvent(groundText)}});
    StartCoroutine(IEOpenDeathScreen(canRevive));
}

platform::Routine GameplayManagerVXT::IEOpenDeathScreen(bool canRevive) {
    // Real time keeps the delay the same when the game's time scale is slowed, raised or stopped;
    // at a scale of 0.1, a wait in game time would last ten times as long.
    co_await platform::WaitForSecondsRealtime(kDeathScreenDelay);
    if (auto* screen = ZOVExtension::GUI::GUIController::Ins()->GetGUI<ZOVExtension::GUI::BaseGUI>(
            "", canRevive ? kReviveScreen : kDefeatScreen))
        screen->Open();
}

// ---------------------------------------------------------------------------------------------------------
// Restart

void GameplayManagerVXT::RestartGame() {
    // Must be collected before the wipe, since ownership is lost with the store. The vector shares
    // the records, so they stay valid while they are written back. If the skin list is not loaded
    // it stays empty and no skin is restored.
    std::vector<std::shared_ptr<ShopDataVXT>> owned;
    const DataManagerVXT* data = DataManagerVXT::Ins();
    if (data && data->ShopSkins()) owned = data->ShopSkins()->OwnedSkins();

    // Clears the whole store, including DataManagerVXT's settings, banked ads and play time; their
    // getters then return defaults, such as IsTPS true and WatchCount 0.
    PlayerPrefs::DeleteAll();
    for (const auto& skin : owned) {
        if (!skin) continue;
        skin->Unlock();
        skin->Own("");
    }
    // Announced only after the skins are written back, so a listener that reads the store again
    // finds them owned.
    WipedStore::Announce();

    OnRestart.Invoke();
    if (AppManagerVXT* app = AppManagerVXT::Ins()) app->FirstPlay();
    if (auto* screen =
            ZOVExtension::GUI::GUIController::Ins()->GetGUI<ZOVExtension::GUI::BaseGUI>("", kPlayScreen))
        screen->Close();
    // Comes last, so the player refreshes from the store after the skins are back and FirstPlay
    // has been called.
    if (IPlayFlowPlayer* p = Player()) p->UpdateData();
}
