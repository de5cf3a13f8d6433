/*
 * Turns ad notifications, play-time marks and direct LogEvent calls into analytics events, all
 * passing through Hold. Hold sends at once when analytics is initialised and queues otherwise;
 * TryRelease, polled from Update and before each hold, opens the gate when the remote fetch is
 * done. Opening it initialises the service, sends the queue and then runs the waiting callbacks,
 * in that order. analyticsInitialized_ is the gate, and nothing here closes it again.
 */
#include "publisher/log_event/AnalyticsLogger.h"

#include "framework/common/PlayerDatas.h"
#include "framework/common/ZOVLogger.h"
#include "framework/manager/GameExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"
#include "publisher/ads/AdManager.h"
#include "publisher/log_event/AnalyticsEventExtension.h"
#include "publisher/remote_config/RemoteConfigManager.h"

namespace API::LogEvent {

using Ads::AdManager;

// Set-up and per-frame steps.

void AnalyticsLogger::SetUp() {
    Own(AdManager::OnCallShowAds.Subscribe([this](std::string type, std::string placement, bool ready) {
        OnCallShowAds(type, placement, ready);
    }));
    Own(AdManager::OnShowAdsSucess.Subscribe(
        [this](std::string type, std::string placement) { OnShowAdsSucess(type, placement); }));
    Own(AdManager::OnClickAds.Subscribe(
        [this](std::string type, std::string placement) { OnClickAds(type, placement); }));
    Own(AdManager::OnAdsRevenuePaid.Subscribe([this](platform::AdInfo info) { OnAdsRevenuePaid(info); }));
    Own(AdManager::OnInterShowed.Subscribe([this] { OnInterShowed(); }));
    Own(AdManager::OnVideoShowed.Subscribe([this] { OnVideoShowed(); }));
    // Base of the minute marks; Update measures them from here, not from the application's start.
    timeOpen = platform::Time::unscaledTime();
}

void AnalyticsLogger::Start() {
    if (ZOVExtension::GameExtensions::IsFirstSessionInDay)
        LogEvent("player_login", {"day_login", std::to_string(ZOVExtension::PlayerDatas::DayLogin())});
}

void AnalyticsLogger::Update() {
    // Polled each frame, so held events leave soon after the fetch even when nothing new is
    // logged.
    TryRelease();
    // One mark per frame at most; real time, so a paused game still reaches its marks.
    if (!engagementTimes.empty() &&
        platform::Time::unscaledTime() - timeOpen > static_cast<float>(engagementTimes.front()) * 60.0f) {
        // The comparison is strict: mark 3 goes out once more than 180 s have passed. If a frame
        // comes after 9 minutes with no mark sent yet, 3, 5 and 8 go out on three successive
        // frames.
        const int mark = engagementTimes.front();
        engagementTimes.erase(engagementTimes.begin());
        LogEvent("engagement_each_session", {"minute", std::to_string(mark)});
    }
}

// Holding and sending.

bool AnalyticsLogger::IsRemoteFetched() {
    const auto* remote = RemoteConfig::RemoteConfigManager::Ins();
    return remote && remote->IsFetchedDatas();
}

void AnalyticsLogger::LogEvent(const std::string& eventName) {
    Hold(eventName, {});
}

void AnalyticsLogger::LogEvent(const std::string& eventName, AnalyticsParameter parameter) {
    Hold(eventName, {std::move(parameter)});
}

void AnalyticsLogger::LogEvent(const std::string& eventName,
                               std::initializer_list<AnalyticsParameter> parameters) {
    Hold(eventName, std::vector<AnalyticsParameter>(parameters));
}

void AnalyticsLogger::Hold(const std::string& eventName, std::vector<AnalyticsParameter> parameters) {
    // Anything already held must leave before this event, or the order of logging would be lost.
    TryRelease();
    HeldEvent event{eventName, std::move(parameters)};
    if (analyticsInitialized_) {
        Send(event);
        return;
    }
    // With 1000 held, the front one goes and the new one joins at the back, so the size stays at
    // 1000.
    if (held_.size() >= kMaxHeldEvents) {
        held_.pop_front();
        if (!dropLogged_) {
            dropLogged_ = true;
            platform::Log::Warning(platform::Format(
                "{}More than {} events wait for remote configuration; the oldest are dropped", kLogTag,
                kMaxHeldEvents));
        }
    }
    held_.push_back(std::move(event));
}

void AnalyticsLogger::WaitForAnalyticsInit(std::function<void()> finish) {
    // An empty callback is dropped here, since calling it later would throw.
    if (!finish) return;
    TryRelease();
    if (analyticsInitialized_)
        finish();
    else
        waiters_.push_back(std::move(finish));
}

void AnalyticsLogger::TryRelease() {
    if (analyticsInitialized_ || !IsRemoteFetched()) return;
    // The service is set up before anything is sent to it.
    InitializeAnalytics();
    // Taken out first: a handler below may log again, which then goes straight out after these.
    auto held = std::move(held_);
    // A moved-from container has unspecified content, so it is emptied explicitly before anything
    // can be added to it.
    held_.clear();
    for (const auto& event : held) Send(event);
    // Waiters run after the held events are sent, and from a local list, so one that calls
    // WaitForAnalyticsInit again has its callback run at once without changing the list being
    // walked.
    auto waiters = std::move(waiters_);
    waiters_.clear();
    for (auto& finish : waiters) finish();
}

void AnalyticsLogger::InitializeAnalytics() {
    // Set first, so a nested TryRelease returns at once and the set-up is done a single time.
    analyticsInitialized_ = true;
    auto& service = platform::Services::Analytics();
    service.SetAnalyticsCollectionEnabled(true);
    service.SetUserProperty(std::string(platform::AnalyticsService::kUserPropertySignUpMethod), "Google");
    service.SetSessionTimeoutDuration(30.0 * 60.0);
    // Sent straight to the service, past Hold, so the login event precedes every held one.
    service.LogEvent(std::string(platform::AnalyticsService::kEventLogin), {});
}

void AnalyticsLogger::Send(const HeldEvent& event) {
    // The name and the line go into kept buffers: an event costs no text of its own.
    AnalyticsEventExtension::ToAnalyticsEvent(event.name, sendName_);
    // Checked here as well as in EditorLog, so that no line is built when logging is off.
    if (showLog) {
        sendLine_.assign("Log event: ");
        sendLine_ += sendName_;
        if (!event.parameters.empty()) {
            sendLine_ += " (";
            for (size_t i = 0; i < event.parameters.size(); ++i) {
                if (i > 0) sendLine_ += ", ";
                sendLine_ += event.parameters[i].name;
                sendLine_ += ": ";
                event.parameters[i].AppendText(sendLine_);
            }
            sendLine_ += ")";
        }
        EditorLog(sendLine_);
    }
    // Only the event name is normalised; parameter names and values go out as they were given.
    platform::Services::Analytics().LogEvent(sendName_, event.parameters);
}

void AnalyticsLogger::TryLog(const std::string& eventName, int count, int compareCount) {
    // Equality, not a threshold: with a count that rises by one, the event goes out on the call
    // that reaches compareCount and not on later ones.
    if (count == compareCount) LogEvent(eventName);
}

std::string AnalyticsLogger::Scrub(std::string text) const {
    // Keys and unit ids of the settings, and unit ids set on the ads manager itself.
    text = platform::Services::Settings().Redact(std::move(text));
    if (const auto* ads = AdManager::Ins())
        text = platform::RedactSecrets(std::move(text), ads->Configs().Mediation.Secrets());
    return text;
}

void AnalyticsLogger::EditorLog(const std::string& content) const {
    if (showLog)
        ZOVExtension::ZOVLogger::Log(Scrub(kLogTag + content), platform::Color(0.0f, 1.0f, 0.0f, 1.0f),
                                     platform::LogLevel::Debug);
}

// Ads events.

void AnalyticsLogger::OnCallShowAds(const std::string& type, const std::string& placement, bool ready) {
    const char* hasAds = ready ? "True" : "False";
    EditorLog(platform::Format("Call show {0}_ads at: {1} (Has ads: {2})", type, placement, hasAds));
    LogEvent("show_" + type + "_ads", {{"has_ads", hasAds}, {"placement", placement}});
}

void AnalyticsLogger::OnShowAdsSucess(const std::string& type, const std::string& placement) {
    EditorLog("Show " + type + "_ads sucess at: " + placement);
    LogEvent("show_" + type + "_ads_success", {"placement", placement});
}

void AnalyticsLogger::OnClickAds(const std::string& type, const std::string& placement) {
    EditorLog("Click " + type + "_ads at: " + placement);
    LogEvent("click_" + type + "_ads", {"placement", placement});
}

void AnalyticsLogger::OnAdsRevenuePaid(const platform::AdInfo& impression) {
    // The unit id reaches the service unchanged, while the log line that Send builds from it goes
    // through Scrub.
    LogEvent("ad_impression", {
                                  {"ad_platform", kAdPlatform},
                                  {"ad_source", impression.networkName},
                                  {"ad_unit_name", impression.adUnitId},
                                  {"currency", "USD"},
                                  {"value", impression.revenue},
                                  {"placement", impression.placement},
                                  {"country_code", impression.countryCode},
                                  {"ad_format", impression.format},
                              });
}

void AnalyticsLogger::OnInterShowed() {
    // Counted before the comparison: starting from 0, the third display sends the event, and the
    // first, second and fourth do not.
    TryLog("impdau_inter_passed", ++interShowCount, 3);
}

void AnalyticsLogger::OnVideoShowed() {
    TryLog("impdau_reward_passed", ++rewardShowCount, 3);
}

}  // namespace API::LogEvent
