/*
 * Runs the banner, interstitial and rewarded ads, plus the set-up, settings and notification
 * wiring that app-open ads share. SetUp fills the unit ids, restores the cached rules and starts
 * the service; from then on its notifications drive the flow, reloading full-screen ads and
 * finishing the caller's request. A ShowFull or ShowRewardedVideo call creates a shared request
 * object whose done flag limits its callback to a single run, whichever path gets there first. The
 * shared timestamps link the formats, so one ad pushes back the moment another may appear. Shows
 * and clicks raise isAdsLeaveApp_, which the refocus check reads.
 */
#include "publisher/ads/AdManager.h"

#include <algorithm>
#include <cmath>

#include "framework/common/ZOVLogger.h"
#include "framework/extensions/PrefsExtension.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"
#include "publisher/MyAPIExtention.h"
#include "publisher/ads/AdSavedSettings.h"
#include "publisher/common/NumberText.h"
#include "publisher/remote_config/RemoteConfigHelper.h"
#include "publisher/remote_config/RemoteConfigManager.h"

namespace API::Ads {

using platform::AdFormat;
using platform::AdInfo;
using platform::Services;

namespace {

AdsRemoteSetting StoredSettings(const AdsRemoteSetting& fallback) {
    return ZOVExtension::PrefsExtension::GetValue<AdsRemoteSetting>(AdPrefsKeys::Settings, fallback);
}

}  // namespace

// IsCheating is declared only under ZOV_DEV_SHORTCUTS, so other code asks this method and compiles
// either way.
bool AdManager::Cheating() const {
#ifdef ZOV_DEV_SHORTCUTS
    return IsCheating;
#else
    return false;
#endif
}

float AdManager::Now() const {
    return platform::Time::unscaledTime();
}

// Error texts from the ad service go through here before they are logged, with the configured
// mediation secrets as the strings to redact.
std::string AdManager::Scrub(const std::string& text) const {
    return platform::RedactSecrets(text, AndroidConfigs.Mediation.Secrets());
}

// The message is already built when showLog is tested, so a costly message on a frequent path
// needs its own check first, as in CheckTimeBetweenShowFull.
void AdManager::Log(const std::string& content) const {
    if (showLog)
        ZOVExtension::ZOVLogger::Log("[Ad Manager] " + content, platform::Color(1.0f, 0.0f, 1.0f, 1.0f),
                                     platform::LogLevel::Debug);
}

// ---------------------------------------------------------------------------------------------------------
// Set-up

void AdManager::SetUp() {
    // Ids set on the component beforehand win. Otherwise the whole Mediation record is replaced
    // from the service settings, so the banner position and colour, which are set on the
    // component, are saved first and put back afterwards.
    if (AndroidConfigs.Mediation.Secrets().empty()) {
        const auto position = AndroidConfigs.Mediation.BannerPosition;
        const auto colour = AndroidConfigs.Mediation.BannerColor;
        AndroidConfigs.Mediation = MediationConfigs::FromSettings(Services::Settings());
        AndroidConfigs.Mediation.BannerPosition = position;
        AndroidConfigs.Mediation.BannerColor = colour;
    }
    Own(RemoteConfig::RemoteConfigManager::OnFetchComplete.Subscribe([this] { OnRemoteConfigComplete(); }));
    // The cached rules must be in place before the next two calls: the requests made once ads are
    // ready read the click limits, and WaitAOA reads MaxTimeLoadAOAInStart.
    RemoteSettings = StoredSettings(RemoteSettings);
    InitAds();
    WaitAOA();
}

void AdManager::InitAds() {
    Log("InitAds");
    // The interstitial interval starts counting here, so the first interstitial also has to wait
    // TimeBetweenShowFull.
    lastTimeShowFull = Now();
    auto& ads = Services::Ads();
    // Subscribed before Initialize, so a notification raised during that call is heard too.
    Own(ads.initialized.Subscribe([this] { OnAdsInitialized(); }));
    // Every ad notification is heard from the start, whatever the click limits say later: a limit that
    // stops a request must never leave an ad that is already up without its close or reward.
    SubscribeNotifications();
    ads.Initialize();
}

void AdManager::SubscribeNotifications() {
    auto& ads = Services::Ads();
    auto& inter = ads.Of(AdFormat::Interstitial);
    Own(inter.displayed.Subscribe([this](AdInfo i) { OnInterDisplayed(i); }));
    Own(inter.loaded.Subscribe([this](AdInfo i) { OnInterLoaded(i); }));
    Own(inter.clicked.Subscribe([this](AdInfo i) { OnInterClicked(i); }));
    Own(inter.loadFailed.Subscribe([this](std::string, platform::AdError e) { OnInterLoadFailed(e); }));
    Own(inter.displayFailed.Subscribe([this](AdInfo i, platform::AdError e) { OnInterDisplayFailed(i, e); }));
    Own(inter.hidden.Subscribe([this](AdInfo i) { OnInterHidden(i); }));
    // Captures nothing because OnAdsRevenuePaid is static. The four formats forward to this one
    // event, so a listener subscribes once for all paid impressions.
    Own(inter.revenuePaid.Subscribe([](AdInfo i) { OnAdsRevenuePaid.Invoke(i); }));

    auto& reward = ads.Of(AdFormat::Rewarded);
    Own(reward.loaded.Subscribe([this](AdInfo) { currentRetryRewardedVideo = 0; }));
    Own(reward.loadFailed.Subscribe([this](std::string, platform::AdError e) { OnRewardLoadFailed(e); }));
    Own(reward.displayFailed.Subscribe([this](AdInfo, platform::AdError e) { OnRewardDisplayFailed(e); }));
    Own(reward.displayed.Subscribe([this](AdInfo i) { OnRewardDisplayed(i); }));
    Own(reward.clicked.Subscribe([this](AdInfo i) { OnRewardClicked(i); }));
    Own(reward.hidden.Subscribe([this](AdInfo i) { OnRewardHidden(i); }));
    Own(reward.rewardReceived.Subscribe([this](AdInfo i) { OnRewardReceived(i); }));
    Own(reward.revenuePaid.Subscribe([](AdInfo i) { OnAdsRevenuePaid.Invoke(i); }));

    auto& banner = ads.Of(AdFormat::Banner);
    Own(banner.loadFailed.Subscribe([this](std::string, platform::AdError) { Log("FailLoadBanner"); }));
    Own(banner.clicked.Subscribe([this](AdInfo) { OnBannerClicked(); }));
    Own(banner.revenuePaid.Subscribe([](AdInfo i) { OnAdsRevenuePaid.Invoke(i); }));

    auto& aoa = ads.Of(AdFormat::AppOpen);
    Own(aoa.displayed.Subscribe([this](AdInfo i) { OnAOADisplayed(i); }));
    Own(aoa.displayFailed.Subscribe([this](AdInfo, platform::AdError) { OnAOADisplayFailed(); }));
    Own(aoa.clicked.Subscribe([](AdInfo i) { OnClickAds.Invoke(kAppOpen, i.placement); }));
    Own(aoa.hidden.Subscribe([this](AdInfo i) { OnAOAHidden(i); }));
    // Runs on each app-open load, including later reloads; firstShowAOACalled inside
    // CheckShowFirstAOA limits the start-up ad to a single attempt.
    Own(aoa.loaded.Subscribe([this](AdInfo) {
        curRetryAOA = 0;
        CheckShowFirstAOA();
    }));
    Own(aoa.loadFailed.Subscribe([this](std::string, platform::AdError e) { OnAOALoadFailed(e); }));
    Own(aoa.revenuePaid.Subscribe([](AdInfo i) { OnAdsRevenuePaid.Invoke(i); }));
}

// The first loads are requested before the flag is set and OnInitilized is raised, so a listener
// that asks for an ad from its handler finds isAdsInitialized_ true and the loads already under
// way.
void AdManager::OnAdsInitialized() {
    RequestRewardBasedVideo();
    RequestFull();
    RequestBanner();
    RequestAppOpen();
    isAdsInitialized_ = true;
    Log("AdsInitialized");
    OnInitilized.Invoke();
}

void AdManager::OnRemoteConfigComplete() {
    const std::string& key = AndroidConfigs.RemoteConfigKey;
    // Carriage returns are stripped before both the empty test and the parse, so a text holding
    // nothing else counts as empty.
    const std::string text = MyAPIExtention::CheckCorrect(RemoteConfig::RemoteConfigHelper::GetString(key));
    Log("Remote config is ready");
    Log("Key " + key + ": " + text);
    if (text.empty()) {
        RemoteSettings = StoredSettings(RemoteSettings);
    } else {
        auto parsed = AdsRemoteSetting::Parse(text);
        if (!parsed) {
            // Keep the rules in force and the cached text; the other fetch subscribers still run.
            platform::Log::Error(
                "[Ad Manager] The remote ads settings do not parse; the current settings stay");
            return;
        }
        RemoteSettings = *parsed;
        // Cached only after a successful parse, so the next start begins with rules that were
        // readable.
        ZOVExtension::PrefsExtension::SetValue(AdPrefsKeys::Settings, RemoteSettings);
    }
    // Restarts the interstitial interval, so a newly fetched TimeBetweenShowFull runs in full from
    // this moment.
    lastTimeShowFull = Now();
    settingComplete_ = true;
}

// ---------------------------------------------------------------------------------------------------------
// Banner

void AdManager::RequestBanner() {
    // Clicks are counted per session and the limit is exclusive: with MaxClickBanner 3, the banner
    // is still created after two clicks and refused after the third.
    if (numClickBanner >= RemoteSettings.MaxClickBanner) {
        Log("RequestCan'tRequest");
        return;
    }
    auto& ads = Services::Ads();
    const auto& m = AndroidConfigs.Mediation;
    ads.CreateBanner(m.BannerID, m.BannerPosition);
    // Black gives an opaque background; any other setting gives white with zero alpha, which is
    // fully transparent.
    ads.SetBannerBackground(m.BannerID, m.BannerColor == BannerColor::Black ? platform::Color(0, 0, 0, 1)
                                                                            : platform::Color(1, 1, 1, 0));
}

// isBannerActive records what the game wants, even when ShowBanner refuses. The app-open handlers
// read it to hide the banner under their ad and bring it back afterwards, so code that wants a
// lasting change should come through here and not call ShowBanner or HideBanner directly.
void AdManager::ActiveBanner(bool isOn) {
    isBannerActive = isOn;
    if (isOn)
        ShowBanner();
    else
        HideBanner();
}

void AdManager::ShowBanner() {
    if (Cheating()) return;
    if (!RemoteSettings.IsShowBanner) {
        Log("Can't Show Banner");
        return;
    }
    if (numClickBanner >= RemoteSettings.MaxClickBanner) {
        Log("Can't Request Banner");
        return;
    }
    Log("Show banner");
    Services::Ads().ShowBanner(AndroidConfigs.Mediation.BannerID);
}

void AdManager::HideBanner() {
    if (!isAdsInitialized_) return;
    Log("Hide banner");
    Services::Ads().HideBanner(AndroidConfigs.Mediation.BannerID);
}

void AdManager::OnBannerClicked() {
    // A click can take the player out of the game; the flag tells the refocus check that the ad
    // caused the absence.
    isAdsLeaveApp_ = true;
    ++numClickBanner;
    // At or past the limit: settings fetched mid-session may have lowered it below the clicks so far.
    if (numClickBanner >= RemoteSettings.MaxClickBanner) HideBanner();
}

// ---------------------------------------------------------------------------------------------------------
// Interstitial

bool AdManager::IsInterReady() const {
    return Services::Ads().IsReady(AdFormat::Interstitial, AndroidConfigs.Mediation.InterID);
}

void AdManager::RequestFull() {
    if (!CanRequestFull() || IsInterReady()) return;
    LoadInter();
}

void AdManager::LoadInter() {
    Services::Ads().Load(AdFormat::Interstitial, AndroidConfigs.Mediation.InterID);
}

// Two separate waits must both be over: the delay since the last app-open attempt and the interval
// since the last interstitial or rewarded ad. This does not check that an ad is loaded; ShowFull
// does that itself.
bool AdManager::CanShowFull() {
    if (Cheating() || !isAdsInitialized_) return false;
    if (Now() < lastTimeShowAOA + static_cast<float>(RemoteSettings.TimeDelayInterAfterAOA)) return false;
    return CheckTimeBetweenShowFull();
}

bool AdManager::CheckTimeBetweenShowFull() {
    const float now = Now();
    // Used for the trace only. With lastTimeShowFull 100, an interval of 30 and now 120, left is
    // 10 and the result is false; at 130 left is 0 and the result is true.
    const float left =
        std::max(0.0f, lastTimeShowFull - now + static_cast<float>(RemoteSettings.TimeBetweenShowFull));
    // Asked every few seconds by the offers: the trace is built only when something takes it.
    if (showLog && platform::Log::Wants(platform::LogLevel::Debug))
        Log("Show full available in " + NumberText(left) + " ");
    return now - lastTimeShowFull >= static_cast<float>(RemoteSettings.TimeBetweenShowFull);
}

void AdManager::ResetTimeShowFull() {
    lastTimeShowFull = Now();
}

void AdManager::ShowFull(const std::string& location, std::function<void()> callback) {
    // A caller replaced by a newer request still gets its callback (one frame later), so no popup waits
    // for an interstitial that will never close for it.
    if (OnFullClosed && !OnFullClosed->done) StartCoroutine(IECompleteFull(OnFullClosed));
    // The new request is stored before any check, so the refused and the shown path both finish
    // through the same pointer.
    OnFullClosed = std::make_shared<FullRequest>();
    OnFullClosed->callback = std::move(callback);
    if (isAdsInitialized_ && !Cheating()) {
        const bool ready = IsInterReady();
        // Raised before the timing rules are applied, so listeners also hear of requests that are
        // then refused. Readiness is asked again below because the listeners have run in between.
        OnCallShowAds.Invoke(kInterstitial, location, ready);
        if (CanShowFull() && IsInterReady()) {
            isAdsLeaveApp_ = true;
            // Set at the request, not only in OnInterDisplayed, so a second ShowFull arriving
            // before the display notification already fails the interval check, given a positive
            // interval.
            lastTimeShowFull = Now();
            Log("Show interstitial at " + location);
            Services::Ads().Show(AdFormat::Interstitial, AndroidConfigs.Mediation.InterID, location);
            return;
        }
    }
    CompleteMethodfull();
}

// Does nothing without a pending request. Calling it twice for one request is harmless, since the
// second coroutine finds done set.
void AdManager::CompleteMethodfull() {
    if (OnFullClosed) StartCoroutine(IECompleteFull(OnFullClosed));
}

// Takes the pointer by value so the coroutine frame keeps the request alive across the wait, even
// after OnFullClosed has moved on to a newer one.
platform::Routine AdManager::IECompleteFull(std::shared_ptr<FullRequest> request) {
    co_await platform::NextFrame();
    if (request->done) co_return;
    request->done = true;
    // Cleared before the callback runs, and only if it still points to this request. The callback
    // may call ShowFull itself, and its new request must not be wiped out.
    if (OnFullClosed == request) OnFullClosed.reset();
    if (request->callback) request->callback();
}

void AdManager::OnInterDisplayed(const AdInfo& info) {
    lastTimeShowFull = Now();
    // Stamped at display as well as at close, so the app-open delay already counts while the
    // interstitial is up.
    lastTimeCloseRewardInter = Now();
    OnInterShowed.Invoke();
    OnShowAdsSucess.Invoke(kInterstitial, info.placement);
    Log("Interstitial displayed: " + info.networkName + " " + info.format);
}

void AdManager::OnInterHidden(const AdInfo& /*info*/) {
    lastTimeCloseRewardInter = Now();
    lastTimeShowFull = Now();
    LoadInter();
    CompleteMethodfull();
    const int shown = AdSavedSettings::NumInterShowed();
    // The saved counter stops at 3: a stored 2 becomes 3, and later closes write nothing.
    if (shown < 3) AdSavedSettings::SetNumInterShowed(shown + 1);
}

void AdManager::OnInterDisplayFailed(const AdInfo& /*info*/, const platform::AdError& error) {
    platform::Log::Error("[Ad Manager] " + Scrub(error.message));
    LoadInter();
    // The caller is released here, as the ad it was waiting for did not appear.
    CompleteMethodfull();
}

void AdManager::OnInterLoaded(const AdInfo& info) {
    curRetryFull = 0;
    Log("Interstitial loaded: " + info.networkName + " " + info.format);
}

void AdManager::OnInterClicked(const AdInfo& info) {
    OnClickAds.Invoke(kInterstitial, info.placement);
    isAdsLeaveApp_ = true;
    ++numClickFull;
}

void AdManager::OnInterLoadFailed(const platform::AdError& /*error*/) {
    Log("Interstitial failed to load");
    ++curRetryFull;
    // The wait doubles with each failure in a row and is capped: 2 s after the first, 4 s after
    // the second, 64 s from the sixth on. OnInterLoaded resets the count.
    StartCoroutine(IEWaitLoadFull(std::pow(2.0, std::min(6, curRetryFull))));
}

platform::Routine AdManager::IEWaitLoadFull(double delay) {
    co_await platform::WaitForSeconds(delay);  // game time: no retries while the game is paused
    LoadInter();
}

// ---------------------------------------------------------------------------------------------------------
// Rewarded

bool AdManager::IsRewardedReady() const {
    return Services::Ads().IsReady(AdFormat::Rewarded, AndroidConfigs.Mediation.RewardedID);
}

void AdManager::RequestRewardBasedVideo() {
    if (!CanRequestVideo() || IsRewardedReady()) return;
    LoadRewarded();
}

void AdManager::LoadRewarded() {
    Services::Ads().Load(AdFormat::Rewarded, AndroidConfigs.Mediation.RewardedID);
}

// Sets done before calling out, so a callback that leads back here for the same request cannot run
// twice.
void AdManager::FinishReward(const std::shared_ptr<RewardRequest>& request, bool value) {
    if (request->done) return;
    request->done = true;
    if (request->callback) request->callback(value);
}

void AdManager::ShowRewardedVideo(const std::string& location, std::function<void(bool)> callback) {
    // The request it replaces finishes with what it had earned so far (normally nothing).
    if (OnCompleteMethod && !OnCompleteMethod->done) ScheduleReward(OnCompleteMethod);
    auto request = std::make_shared<RewardRequest>();
    request->callback = std::move(callback);
    OnCompleteMethod = request;
    // True means no reward has arrived yet, so OnRewardHidden must finish the request.
    // OnRewardReceived sets it to false because it schedules the finish itself.
    triggerCompleteMethod = true;
    OnCallShowAds.Invoke(kRewarded, location, IsRewardedReady());
    if (Cheating()) {
        FinishReward(request, true);
        return;
    }
    if (IsRewardedReady()) {
        isAdsLeaveApp_ = true;
        Log("Show rewarded video at " + location);
        Services::Ads().Show(AdFormat::Rewarded, AndroidConfigs.Mediation.RewardedID, location);
        return;
    }
    // With no ad ready, a load is started for the next attempt and the caller gets false within
    // this call, not a frame later.
    LoadRewarded();
    FinishReward(request, false);
}

void AdManager::CompleteMethodRewardedVideo(const std::shared_ptr<RewardRequest>& request) {
    // Pushes the next interstitial back by a full interval, so none follows directly on a rewarded
    // ad.
    lastTimeShowFull = Now();
    ScheduleReward(request);
}

void AdManager::ScheduleReward(const std::shared_ptr<RewardRequest>& request) {
    // The reward, close, failure and replacement paths can all reach the same request; scheduled
    // lets only the first start a coroutine.
    if (!request || request->scheduled) return;
    request->scheduled = true;
    StartCoroutine(IECompleteReward(request));
}

platform::Routine AdManager::IECompleteReward(std::shared_ptr<RewardRequest> request) {
    co_await platform::NextFrame();
    // Read the outcome now, not when the step was scheduled: a reward that came in the same frame as the
    // close (in either order) counts.
    if (OnCompleteMethod == request) OnCompleteMethod.reset();
    // Does nothing if the request was already finished within ShowRewardedVideo.
    FinishReward(request, request->rewarded);
}

void AdManager::OnRewardDisplayed(const AdInfo& info) {
    OnVideoShowed.Invoke();
    OnShowAdsSucess.Invoke(kRewarded, info.placement);
    lastTimeShowFull = Now();
}

void AdManager::OnRewardReceived(const AdInfo& /*info*/) {
    triggerCompleteMethod = false;
    LoadRewarded();
    if (OnCompleteMethod) {
        // Set before scheduling, because the coroutine reads it one frame later. If the close
        // already scheduled the request in this frame, the flag still turns the outcome to true.
        OnCompleteMethod->rewarded = true;
        CompleteMethodRewardedVideo(OnCompleteMethod);
    }
    const int shown = AdSavedSettings::NumRewardShowed();
    if (shown < 3) AdSavedSettings::SetNumRewardShowed(shown + 1);
}

void AdManager::OnRewardHidden(const AdInfo& /*info*/) {
    lastTimeCloseRewardInter = Now();
    lastTimeShowFull = Now();
    LoadRewarded();
    if (triggerCompleteMethod && OnCompleteMethod) CompleteMethodRewardedVideo(OnCompleteMethod);
}

void AdManager::OnRewardClicked(const AdInfo& info) {
    OnClickAds.Invoke(kRewarded, info.placement);
    isAdsLeaveApp_ = true;
    ++numClickReward;
}

void AdManager::OnRewardLoadFailed(const platform::AdError& error) {
    Log("Rewarded ad failed to load with error code: " + Scrub(error.codeName));
    // Retries at once but only maxRetryCount times in a row: with 3, the first three failures
    // reload and the fourth does not. A successful load sets the count back to 0.
    if (currentRetryRewardedVideo < maxRetryCount) {
        ++currentRetryRewardedVideo;
        LoadRewarded();
    }
}

void AdManager::OnRewardDisplayFailed(const platform::AdError& error) {
    Log("Rewarded ad failed to display with error code: " + Scrub(error.codeName));
    LoadRewarded();
    // The caller is told (false, one frame later) instead of waiting for a close that never comes. Nothing
    // was shown, so the interstitial interval is left alone.
    ScheduleReward(OnCompleteMethod);
}

void AdManager::ResetLastTimeShowAOA() {
    lastTimeShowAOA = Now();
}

void AdManager::ResetLastTimeCloseRewardInter() {
    lastTimeCloseRewardInter = Now();
}

}  // namespace API::Ads
