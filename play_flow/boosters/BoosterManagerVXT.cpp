/*
 * Runs timed booster uses and the gift popup that can start one. UseBooster enters the booster in
 * usingBooster, switches it on, announces it and starts IEUse, which waits, switches it off and
 * removes the entries. usingBooster holds what is active and uses_ the routine that will end it,
 * both by booster ID; ClearBooster empties the two together. ShowGetBooster and ShowGetSkin differ
 * only in the step they hand to ShowAds for a paid-out ad.
 */
#include "play_flow/boosters/BoosterManagerVXT.h"

#include <utility>

#include "platform/content/InterfaceRef.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "play_flow/boosters/IGiftScreen.h"
#include "play_flow/datas/ShopDataVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "ui_framework/gui/GUIController.h"

ZOV_REGISTER_COMPONENT(BoosterManagerVXT, "BoosterManagerVXT");

namespace {

// Stands in for a player that has gone while a use ran, so the use still ends (the income booster's
// multiplier goes back to 0 without one).
class NoPlayer final : public IBoosterPlayer {
  public:
    void SetSpeedUp(bool) override {}
    void ToggleShield(bool) override {}
    void ToggleInvisible(bool) override {}
    void SetDoubleJump(bool) override {}
    void SetVehicle(const std::shared_ptr<VehicleDataVXT>&) override {}
    void RemoveVehicle() override {}
};

// One shared instance is enough, as it holds no state.
IBoosterPlayer& PlayerOrNone() {
    static NoPlayer none;
    return none;
}

}  // namespace

// Looked up on each call and not kept, because the player can change or go while a use runs.
IBoosterPlayer* BoosterManagerVXT::Player() {
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    return gameplay ? platform::FindInterface<IBoosterPlayer>(gameplay->PlayerComponent()) : nullptr;
}

// Compares IDs, not objects: two records with the same ID count as one booster.
bool BoosterManagerVXT::IsBoosting(const BoosterVXT& booster) const {
    return usingBooster.find(booster.ID) != usingBooster.end();
}

void BoosterManagerVXT::UseBooster(const std::shared_ptr<BoosterVXT>& booster, const std::string& placement) {
    if (!booster) {
        platform::Log::Warning("Boosters: a use without a booster (" + placement + ")");
        return;
    }
    // Sent before the checks below, so a use that is then dropped is still reported. Without a
    // logger the use simply goes on.
    if (auto* analytics = API::LogEvent::AnalyticsLogger::Ins())
        analytics->LogEvent(kUseEvent, {{"id", booster->ID}, {"placement", placement}});
    // The running use keeps its own time.
    if (IsBoosting(*booster)) return;
    IBoosterPlayer* player = Player();
    if (!player) {
        platform::Log::Warning("Boosters: no player to use '" + booster->ID + "' on");
        return;
    }
    // Tested before anything is switched on, so a refused use leaves neither an effect on the
    // player nor an entry in the map.
    if (!gameObject()->activeInHierarchy()) {
        platform::Log::Warning("Boosters: the booster manager is inactive; '" + booster->ID + "' not used");
        return;
    }
    // Entered before Boost and the event, so their code already sees the booster as active.
    usingBooster[booster->ID] = booster;
    booster->Boost(*player);
    OnUpdateBoosterState.Invoke(booster, true);
    // The effect's end waits on game time; a handler above may have cleared the boosters already.
    if (IsBoosting(*booster)) uses_[booster->ID] = StartCoroutine(IEUse(booster));
}

// Takes the pointer by value: the coroutine keeps its own copy, so the booster outlives the wait
// even if other holders drop it.
platform::Routine BoosterManagerVXT::IEUse(std::shared_ptr<BoosterVXT> booster) {
    co_await platform::WaitForSeconds(static_cast<double>(booster->TimeUse));
    OnUpdateBoosterState.Invoke(booster, false);
    IBoosterPlayer* player = Player();
    booster->RemoveBoost(player ? *player : PlayerOrNone());
    booster->Finish();
    // The entries go last. While the state event and Finish run, IsBoosting is still true, so a
    // UseBooster of the same ID from a handler is dropped.
    usingBooster.erase(booster->ID);
    uses_.erase(booster->ID);
}

// Effects are switched off here because the stopped routines never reach their own RemoveBoost.
// With two boosters running, both maps are emptied, RemoveBoost runs twice and two routines are
// stopped.
void BoosterManagerVXT::ClearBooster() {
    IBoosterPlayer* player = Player();
    // Taken out first: a routine stopped below must not find its entry again.
    auto active = std::exchange(usingBooster, {});
    auto uses = std::exchange(uses_, {});
    for (auto& [id, booster] : active)
        if (booster) booster->RemoveBoost(player ? *player : PlayerOrNone());
    for (auto& [id, use] : uses) StopCoroutine(use);
}

void BoosterManagerVXT::ShowGetBooster(const std::shared_ptr<BoosterVXT>& booster,
                                       std::function<void()> finish) {
    if (!booster) {
        platform::Log::Warning("Boosters: a gift without a booster");
        // The caller's flow continues even though no popup opens.
        if (finish) finish();
        return;
    }
    ShowAds(
        booster->ID, booster->Name, booster->Description, 0, booster->Avatar,
        [booster] {
            // The manager is looked up when the ad pays out, as it may be gone by then; the
            // captured pointer keeps the booster alive until that time.
            if (BoosterManagerVXT* manager = Ins()) manager->UseBooster(booster, kPopupPlacement);
        },
        std::move(finish));
}

void BoosterManagerVXT::ShowGetSkin(const std::shared_ptr<ShopDataVXT>& skin) {
    if (!skin) {
        platform::Log::Warning("Boosters: a gift without a skin");
        return;
    }
    ShowAds(skin->ID, skin->Name, skin->Description, 0, skin->Avatar, [skin] { skin->Own(""); }, {});
}

void BoosterManagerVXT::ShowAds(const std::string& id, const std::string& name, const std::string& desc,
                                int price, const std::shared_ptr<platform::Sprite>& avatar,
                                std::function<void()> success, std::function<void()> finish) {
    using ZOVExtension::GUI::BaseGUI;
    BaseGUI* gui = ZOVExtension::GUI::GUIController::Ins()->GetGUI<BaseGUI>("", kGiftScreen);
    auto* gift = dynamic_cast<IGiftScreen*>(gui);
    // Null both when there is no popup and when the screen found is not an IGiftScreen.
    if (!gift) {
        // Nothing to watch the ad on: the caller's flow goes on as after a closed popup.
        platform::Log::Error("Boosters: no gift popup to offer '" + id + "' in");
        isShowingAds = false;
        if (finish) finish();
        return;
    }
    isShowingAds = true;
    gui->Open();
    gift->SetUp(id, name, desc, price, avatar, false, std::move(success));
    // The popup can outlive this manager. The handle then gives null, the flag is left alone and
    // finish still runs.
    platform::Handle<BoosterManagerVXT> self(this);
    gui->OnClose([self, finish = std::move(finish)] {
        if (BoosterManagerVXT* me = self.Get()) me->isShowingAds = false;
        if (finish) finish();
    });
}
