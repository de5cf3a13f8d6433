// The offers' invariants of the soak table. The popups' callbacks run and are gone within a frame, so a
// watcher looks at the popups after every frame: it wraps each missed-worker finish and each bonus-money
// close callback as soon as the game hands one over, and counts their runs; the checks each second (and
// each real second while the game is paused) report what the watcher found.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/houses/WorkerHouseVXT.h"
#include "economy/offers/BonusMoneyManager.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "screens/offers/GetMissingGUI.h"
#include "screens/offers/GetMoneyGUI.h"
#include "tests/support/Invariants.h"
#include "tests/support/SoakGame.h"
#include "ui_framework/gui/BasePopupGUI.h"
#include "ui_framework/gui/GUIController.h"
#include "ui_framework/gui/RateGUI.h"

namespace soak {

using ZOVExtension::BigNumber;
using ZOVExtension::GUI::BaseGUI;
using ZOVExtension::GUI::GUIController;

namespace {

// One finish or close callback handed over by the game: how often it ran.
struct Run {
    int calls = 0;
};

// A game object the watcher looks at, found once it exists (looked for at most once a real second).
template <class T>
struct Found {
    platform::Handle<T> handle;
    double nextLook = 0.0;
    T* Get() {
        if (T* t = handle.Get()) return t;
        const double now = platform::Time::unscaledTimeAsDouble();
        if (now < nextLook) return nullptr;
        nextLook = now + 1.0;
        handle = platform::Handle<T>(platform::FindObjectOfType<T>(true));
        return handle.Get();
    }
};

struct OfferState {
    std::shared_ptr<OfferCounts> counts;
    Found<BonusMoneyManager> manager;
    Found<GUIController> screens;

    // A screen once the screen system has made it (its cache is a short list, read every frame).
    template <class T>
    T* Popup(std::string_view name) {
        GUIController* controller = screens.Get();
        if (!controller) return nullptr;
        for (const auto& [n, h] : controller->instantiatedGUIs())
            if (n == name) return dynamic_cast<T*>(h.Get());
        return nullptr;
    }
    std::string pauseFault, finishFault, bonusFault;
    // Callbacks wrapped and not yet seen gone.
    std::vector<std::shared_ptr<Run>> missed, bonus;
    double pausedSince = -1.0;
    bool moneyWasOpen = false;
    int paidThisOpening = 0;
    platform::EventToken gets;
};

bool Open(const BaseGUI* gui) {
    return gui && gui->gameObject()->activeSelf();
}

std::string OpenPopups(GUIController* screens) {
    std::string names;
    if (screens)
        for (const auto& [n, h] : screens->instantiatedGUIs())
            if (dynamic_cast<const ZOVExtension::GUI::BasePopupGUI*>(h.Get()) && Open(h.Get()))
                names += (names.empty() ? "" : ", ") + n;
    return names.empty() ? "none" : names;
}

// The player's house holds a worker of the record.
bool Seated(const WorkerDataVXT* record) {
    const WorkerHouseVXT* home = WorkerHouseVXT::PlayerHouse();
    if (!home) return false;
    for (const WorkerSlotVXT* slot : home->GetUsingSlots())
        if (slot->Worker() && slot->Worker()->Data().get() == record && slot->Worker()->IsBought())
            return true;
    return false;
}

// The missed-worker finish, counted; a grant is checked at the moment it is reported.
struct MissedFinish {
    std::function<void(bool)> inner;
    std::shared_ptr<WorkerDataVXT> worker;
    int boughtBefore = 0;
    std::shared_ptr<Run> run;
    std::shared_ptr<OfferState> state;

    void operator()(bool completed) const {
        ++run->calls;
        if (run->calls > 1 && state->finishFault.empty())
            state->finishFault = platform::Format("a missed-worker offer of '{0}' finished {1} times",
                                                  worker ? worker->ID : "?", run->calls);
        if (completed) {
            ++state->counts->missedGranted;
            const int bought = worker ? worker->BoughtCount() : 0;
            if (state->finishFault.empty() &&
                (!worker || bought != boughtBefore + 1 || !Seated(worker.get())))
                state->finishFault = platform::Format(
                    "a missed worker '{0}' was granted with its bought count {1} -> {2}, {3}",
                    worker ? worker->ID : "?", boughtBefore, bought,
                    worker && Seated(worker.get()) ? "seated" : "not seated in the player's house");
        } else {
            ++state->counts->missedRefused;
        }
        if (inner) inner(completed);
    }
};

struct BonusClose {
    std::function<void()> inner;
    std::shared_ptr<Run> run;
    std::shared_ptr<OfferState> state;

    void operator()() const {
        ++run->calls;
        if (run->calls > 1 && state->finishFault.empty())
            state->finishFault = platform::Format("a bonus-money popup's close ran {0} times", run->calls);
        if (inner) inner();
    }
};

// Each callback that has left the game's hands must have run exactly once.
void Settle(std::vector<std::shared_ptr<Run>>& runs, const Run* held, const char* what, std::string& fault) {
    std::erase_if(runs, [&](const std::shared_ptr<Run>& run) {
        if (run.get() == held) return false;
        if (run->calls != 1 && fault.empty())
            fault = platform::Format("{0} ended after {1} runs of its callback", what, run->calls);
        return true;
    });
}

void WatchMissed(OfferState& s, const std::shared_ptr<OfferState>& self) {
    GetMissingGUI* popup = s.Popup<GetMissingGUI>(GetMissingGUI::ClassName);
    if (!popup) return;
    if (popup->FinishCallback && !popup->FinishCallback.target<MissedFinish>()) {
        auto run = std::make_shared<Run>();
        const auto worker = popup->currentSkin;
        popup->FinishCallback = MissedFinish{std::move(popup->FinishCallback), worker,
                                             worker ? worker->BoughtCount() : 0, run, self};
        s.missed.push_back(run);
        ++s.counts->missedOffers;
    }
    const auto* held = popup->FinishCallback.target<MissedFinish>();
    Settle(s.missed, held ? held->run.get() : nullptr, "a missed-worker offer", s.finishFault);
}

void WatchBonus(OfferState& s, const std::shared_ptr<OfferState>& self) {
    GetMoneyGUI* popup = s.Popup<GetMoneyGUI>(GetMoneyGUI::ClassName);
    const bool open = Open(popup);
    if (open && !s.moneyWasOpen) s.paidThisOpening = 0;
    s.moneyWasOpen = open;
    if (popup && popup->CloseCallback && !popup->CloseCallback.target<BonusClose>()) {
        auto run = std::make_shared<Run>();
        popup->CloseCallback = BonusClose{std::move(popup->CloseCallback), run, self};
        s.bonus.push_back(run);
        ++s.counts->bonusOffers;
    }
    const auto* held = popup ? popup->CloseCallback.target<BonusClose>() : nullptr;
    Settle(s.bonus, held ? held->run.get() : nullptr, "a bonus-money popup", s.finishFault);
    // The offer shows exactly while one of its popups does (the rating first, then the money).
    const BonusMoneyManager* manager = s.manager.Get();
    if (manager && manager->isShowingPopup && !open &&
        !Open(s.Popup<BaseGUI>(ZOVExtension::GUI::RateGUI::ClassName)) && s.finishFault.empty())
        s.finishFault = "the bonus-money offer is showing with none of its popups open";
}

void WatchPause(OfferState& s) {
    const double now = platform::Time::unscaledTimeAsDouble();
    if (platform::Time::timeScale() != 0.0f) {
        s.pausedSince = -1.0;
        return;
    }
    if (s.pausedSince < 0.0) s.pausedSince = now;
    if (now - s.pausedSince > 60.0 && s.pauseFault.empty())
        s.pauseFault =
            platform::Format("the game has stood still for {0:.1f} s of real time (popups open: {1})",
                             now - s.pausedSince, OpenPopups(s.screens.Get()));
}

// A Get while the bonus-money popup is open is its payment.
void OnGet(OfferState& s, const BigNumber& amount, MoneySource source) {
    const GetMoneyGUI* popup = s.Popup<GetMoneyGUI>(GetMoneyGUI::ClassName);
    if (!Open(popup) || !s.bonusFault.empty()) return;
    ++s.paidThisOpening;
    ++s.counts->bonusPaid;
    s.counts->bonusMoney = s.counts->bonusMoney + amount;
    if (s.paidThisOpening > 1) {
        s.bonusFault = "the bonus-money popup paid twice in one opening";
        return;
    }
    if (source != MoneySource::Reward) {
        s.bonusFault = "bonus money was paid as something other than a reward";
        return;
    }
    const int i = popup->index;
    if (i < 0 || i >= static_cast<int>(popup->rewardData.size())) {
        s.bonusFault = platform::Format("bonus money was paid with no reward highlighted (index {0})", i);
        return;
    }
    const BigNumber get = popup->baseReward * popup->rewardData[static_cast<size_t>(i)].Multiplier * 1.0;
    const BigNumber more = popup->baseReward * popup->rewardData[static_cast<size_t>(i)].Multiplier *
                           static_cast<double>(popup->bonusMultiplier);
    if (!SameAmount(amount, get) && !SameAmount(amount, more))
        s.bonusFault =
            platform::Format("the bonus-money popup paid {0}, neither its reward {1} nor {1} x {2}",
                             amount.ToString(), get.ToString(), popup->bonusMultiplier);
}

}  // namespace

void AddOfferInvariants(InvariantTable& table, const SoakGame& /*game*/,
                        const std::shared_ptr<OfferCounts>& counts) {
    auto state = std::make_shared<OfferState>();
    state->counts = counts;
    state->gets = WorldDataVXT::OnGetMoney.Subscribe(
        [s = state.get()](const BigNumber& amount, int, MoneySource source) { OnGet(*s, amount, source); });
    table.AddWatcher([state] {
        WatchPause(*state);
        WatchMissed(*state, state);
        WatchBonus(*state, state);
    });
    table.Add("never paused long", [state] { return state->pauseFault; });
    table.Add("offers finish once", [state] { return state->finishFault; });
    table.Add("bonus money is a reward", [state] { return state->bonusFault; });
}

}  // namespace soak
