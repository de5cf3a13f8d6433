// App-open ads of AdManager: the start-up ad shown behind the loading screen, and the ad on return to
// the game from another app.

#include <algorithm>

#include "framework/common/ZOVLogger.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"
#include "publisher/ads/AdManager.h"
#include "publisher/ads/AdSavedSettings.h"
#include "publisher/common/NumberText.h"

namespace API::Ads {

using platform::AdFormat;
using platform::AdInfo;
using platform::Services;

// Opens the start-up window. The start is noted in game time for CheckShowFirstAOA, while the
// limit coroutine counts real seconds and so ends even if the game is paused.
void AdManager::WaitAOA() {
    timeFirstLoadAOA = platform::Time::time();
    StartCoroutine(IEAOATimeLimit(RemoteSettings.MaxTimeLoadAOAInStart));
}

platform::Routine AdManager::IEAOATimeLimit(double seconds) {
    co_await platform::WaitForSecondsRealtime(seconds);
    // The first load and this deadline compete for firstShowAOACalled, and the later one does
    // nothing. With a limit of 5 s, a load after 3 s takes the flag and this returns; if nothing
    // has loaded by then, the deadline takes it and a load at 7 s shows no start-up ad.
    if (firstShowAOACalled) co_return;
    Log("Cant show AOA. Time Over!");
    // Set although no ad appeared: the flag means the start-up ad need not be waited for any
    // longer.
    isAOAShowed_ = true;
    firstShowAOACalled = true;
}

void AdManager::RequestAppOpen() {
    LoadAppOpen();
}

void AdManager::LoadAppOpen() {
    Services::Ads().Load(AdFormat::AppOpen, AndroidConfigs.Mediation.AppOpenAdsID);
}

void AdManager::CheckShowFirstAOA() {
    const float now = platform::Time::time();
    Log("Check show AOA: Total time Load: " + NumberText(now - timeFirstLoadAOA) +
        ". Max time load: " + NumberText(RemoteSettings.MaxTimeLoadAOAInStart));
    if (firstShowAOACalled) return;
    firstShowAOACalled = true;
    if (now > timeFirstLoadAOA + RemoteSettings.MaxTimeLoadAOAInStart) {
        Log("Skip AOA");
        return;
    }
    if (!RemoteSettings.SkipAOAInFirstTimeLogin || AdSavedSettings::IsSkippedAOA()) {
        ShowAppOpen(kFirstOpen);
        return;
    }
    // The very first start on this device goes without; every later start shows one.
    AdSavedSettings::SetIsSkippedAOA(true);
}

void AdManager::ShowAppOpen(const std::string& location) {
    Log("Show AOA: " + location);
    // Stamped on the attempt, even a refused one, so both the refocus interval and the
    // interstitial delay count from here.
    lastTimeShowAOA = Now();
    if (Cheating() || !RemoteSettings.IsShowAOA) {
        Log("AOA may not be shown");
        isAOAShowed_ = true;
        return;
    }
    auto& ads = Services::Ads();
    const bool ready = ads.IsReady(AdFormat::AppOpen, AndroidConfigs.Mediation.AppOpenAdsID);
    // Announced before the readiness test, so listeners also learn of attempts that had no ad to
    // show.
    OnCallShowAds.Invoke(kAppOpen, location, ready);
    if (!ready) return;
    ads.Show(AdFormat::AppOpen, AndroidConfigs.Mediation.AppOpenAdsID, location);
    // Returning from this ad must not count as returning from another app, or the refocus check
    // could open a second one.
    isAdsLeaveApp_ = true;
}

void AdManager::OnAOADisplayed(const AdInfo& info) {
    OnShowAdsSucess.Invoke(kAppOpen, info.placement);
    // HideBanner leaves isBannerActive alone, which is how OnAOAHidden knows to bring the banner
    // back; ShowBanner then applies its own limits again.
    if (isBannerActive) HideBanner();
    lastTimeShowAOA = Now();
}

void AdManager::OnAOAHidden(const AdInfo& /*info*/) {
    LoadAppOpen();
    isAOAShowed_ = true;
    if (isBannerActive) ShowBanner();
    lastTimeShowAOA = Now();
}

void AdManager::OnAOALoadFailed(const platform::AdError& error) {
    Log("LoadAOAFailed: " + std::to_string(error.code) + " " + Scrub(error.details) + " - " +
        Scrub(error.message));
    // Back off on real time (2, 4, ... 64 s; reset by a load) instead of hammering the network at once.
    ++curRetryAOA;
    // The cap bounds the shift as well as the wait, however many failures pile up.
    StartCoroutine(IERetryAppOpen(static_cast<double>(1 << std::min(6, curRetryAOA))));
}

platform::Routine AdManager::IERetryAppOpen(double delay) {
    co_await platform::WaitForSecondsRealtime(delay);
    LoadAppOpen();
}

void AdManager::OnAOADisplayFailed() {
    Log("ShowAOAFailed");
    LoadAppOpen();
}

void AdManager::OnApplicationPause(bool paused) {
    if (!paused) CheckShowRefocusAOA();
}

// The two waits come first, so isAdsLeaveApp_ is consumed only on a return that passes both. With
// lastTimeShowAOA 100 and an interval of 30, a return at 120 stops at the first wait, while one at
// 130 goes on.
void AdManager::CheckShowRefocusAOA() {
    if (!RemoteSettings.IsRefocusShowAds) return;
    if (Now() < lastTimeShowAOA + static_cast<float>(RemoteSettings.TimeBetweenRefocusShow)) {
        platform::Log::Debug("Delay AOA from last time");
        return;
    }
    if (IsDelayAOAAfterInterReward()) {
        platform::Log::Debug("Delay AOA After Inter/Reward");
        return;
    }
    if (!isAdsLeaveApp_) {
        ShowAppOpen(kAppUnpause);
        return;
    }
    // The absence was caused by an ad that was shown or clicked: consume the flag, show nothing.
    platform::Log::Debug("Ads leave app");
    isAdsLeaveApp_ = false;
}

bool AdManager::IsDelayAOAAfterInterReward() {
    const float now = Now();
    Log("Last time: " + NumberText(lastTimeCloseRewardInter));
    Log("Last time: " + NumberText(now));
    // Strictly less, so the delay is over at the exact second: closed at 50 with a delay of 10, it
    // holds at 59 and not at 60.
    return now < lastTimeCloseRewardInter + static_cast<float>(RemoteSettings.TimeDelayAOAAfterInterReward);
}

}  // namespace API::Ads
