/*
 * Decides once a frame whether to bring up the bonus-money popup, and reports purchases to
 * analytics. Update runs a chain of tests, then control passes through Rate to OpenGetMoney and
 * comes back in OnPopupClosed. isShowingPopup is raised before that hand-over and dropped in
 * OnPopupClosed, so a second offer can't start while the rating popup or the bonus popup is still
 * up. Two timers work apart: delayTimer paces the checks, while timer spaces the popups and
 * restarts both when an offer begins and when it closes.
 */
#include "economy/offers/BonusMoneyManager.h"

#include <cmath>

#include "economy/datas/WorldWorkersExtension.h"
#include "framework/manager/GameExtensions.h"
#include "platform/core/Handle.h"
#include "platform/core/Time.h"
#include "play_flow/AppRemoteDatasVXT.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "publisher/ads/AdManager.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "publisher/remote_config/RemoteConfigManager.h"
#include "ui_framework/gui/GUIController.h"

ZOV_REGISTER_COMPONENT(BonusMoneyManager, "BonusMoneyManager")
    .Field("delayTimer", &BonusMoneyManager::delayTimer)
    .Field("delayAfterBuy", &BonusMoneyManager::delayAfterBuy);

using ZOVExtension::GUI::BaseGUI;
using ZOVExtension::GUI::GUIController;

namespace {

float RemoteTimeDelay(float current) {
    const AppRemoteDatasVXT* remote = AppRemoteDatasVXT::Ins();
    return remote ? BonusMoneyManager::RemoteDelay(remote->TimeDelayShowGetMoney, current) : current;
}

}  // namespace

// The finite test matters for infinity, which would pass the comparison with 0 and leave a wait
// that never ends. RemoteDelay(45, 30) gives 45, while RemoteDelay(0, 30) and RemoteDelay(-5, 30)
// give 30.
float BonusMoneyManager::RemoteDelay(float remote, float current) {
    return std::isfinite(remote) && remote > 0.0f ? remote : current;
}

int BonusMoneyManager::HighestIndex() {
    const auto workers = WorldWorkersExtension::Workers(WorldLoaderVXT::PlayedWorld().get());
    return workers ? workers->HighestBoughtIndex() : 0;
}

void BonusMoneyManager::Start() {
    timer.SetDelayTime(RemoteTimeDelay(kDefaultDelay));
    timer.ResetNextTime();
    StartCoroutine(IEWaitAppInitialized());
    // Both for the whole run: the manager lives in the persistent first scene.
    Own(API::RemoteConfig::RemoteConfigManager::OnFetchComplete.Subscribe([this] { OnFetchComplete(); }));
    Own(WorkerDataVXT::OnUpdateBoughtCount.Subscribe(
        [this](WorkerDataVXT* record, int count) { OnBought(record, count); }));
}

platform::Routine BonusMoneyManager::IEWaitAppInitialized() {
    co_await platform::WaitUntil([] {
        const AppManagerVXT* app = AppManagerVXT::Ins();
        return app && app->IsInitialized();
    });
    // The wait is counted anew from here, so time spent on start-up doesn't use up the first
    // interval.
    timer.ResetNextTime();
}

void BonusMoneyManager::OnFetchComplete() {
    // The delay in force is the fallback, so an unusable fetched value changes nothing.
    timer.SetDelayTime(RemoteTimeDelay(timer.timeDelay));
}

void BonusMoneyManager::OnBought(WorkerDataVXT* record, int count) {
    // Set ahead of the null test: a write without a record still starts the quiet time, but sends
    // no event.
    lastBuyTime = platform::Time::time();
    if (!record) return;
    if (auto* analytics = API::LogEvent::AnalyticsLogger::Ins())
        analytics->LogEvent(kBuyEvent, {platform::AnalyticsParameter("worker_id", record->ID),
                                        platform::AnalyticsParameter("count", std::to_string(count))});
}

// ---------------------------------------------------------------------------------------------------------
// Considering the offer, once a frame; the first failing test ends the frame.

void BonusMoneyManager::Update() {
    const DataManagerVXT* data = DataManagerVXT::Ins();
    if (!data || !data->IsLoaded()) return;
    // lastBuyTime starts at 0, so with a delay of 20 the first 20 seconds of game time are quiet
    // even without a purchase.
    if (platform::Time::time() < lastBuyTime + delayAfterBuy) return;
    if (!delayTimer.Call()) return;
    if (isShowingPopup) return;
    if (!CanShowPopup()) return;
    timer.ResetNextTime();
    isShowingPopup = true;
    Rate([self = platform::Handle<BonusMoneyManager>(this)] {
        if (BonusMoneyManager* manager = self.Get()) manager->OpenGetMoney();
    });
}

bool BonusMoneyManager::CanShowInter() const {
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!ads) return false;
    return ads->Cheating() || (ads->IsInterReady() && ads->CanShowFull());
}

bool BonusMoneyManager::CanShowPopup() {
    // Asked before timer.Call(), which starts a new wait when it fires: an ad that is not ready
    // must not use up the interval.
    if (!CanShowInter()) return false;
    const AppRemoteDatasVXT* remote = AppRemoteDatasVXT::Ins();
    const int custom = remote ? remote->LevelCustomShowInter : 14;
    // Strictly above: with the fallback of 14, Index 14 still waits for timer and 15 goes through.
    if (custom < HighestIndex()) return true;
    return timer.Call();
}

void BonusMoneyManager::Rate(std::function<void()> finish) {
    const AppRemoteDatasVXT* remote = AppRemoteDatasVXT::Ins();
    const bool useRate = remote ? remote->UseRate : true;
    const int level = remote ? remote->LevelShowRate : 2;
    // Without a world HighestIndex() is 0, so a level of 2 skips the rating and goes straight to
    // finish.
    if (useRate && HighestIndex() >= level) {
        ZOVExtension::GameExtensions::CheckRateApp(std::move(finish));
        return;
    }
    if (finish) finish();
}

void BonusMoneyManager::OpenGetMoney() {
    BaseGUI* gui =
        WorldLoaderVXT::PlayedWorld() ? GUIController::Ins()->GetGUI<BaseGUI>("", kMoneyScreen) : nullptr;
    if (!gui) {
        // Nothing to wait for: the offer must not stay "showing" for the rest of the run.
        OnPopupClosed();
        return;
    }
    gui->Open();
    gui->CloseCallback = [self = platform::Handle<BonusMoneyManager>(this)] {
        if (BonusMoneyManager* manager = self.Get()) manager->OnPopupClosed();
    };
}

void BonusMoneyManager::OnPopupClosed() {
    timer.ResetNextTime();
    isShowingPopup = false;
    const AppManagerVXT* app = AppManagerVXT::Ins();
    if (app && !app->CanShowInter())
        if (API::Ads::AdManager* ads = API::Ads::AdManager::Ins()) ads->ResetTimeShowFull();
}
