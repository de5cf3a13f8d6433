#pragma once
// The single sender of analytics events. Events wait until remote configuration has been fetched; then the
// analytics service is initialised and the held events go out in the order they were logged, under their
// normalised names. The logger also sends the day's first login, engagement minute marks (real time since
// set-up, pauses included) and one event per ad request, display, click and paid impression.
//
// Held events are bounded (kMaxHeldEvents): past the bound the oldest is dropped, and that is logged once.
// With no remote configuration manager in the scene, events are simply held.

#include <concepts>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/common/Singleton.h"
#include "platform/services/AdsService.h"
#include "platform/services/AnalyticsService.h"

namespace API::LogEvent {

using AnalyticsParameter = platform::AnalyticsParameter;

class AnalyticsLogger : public ZOVExtension::Singleton<AnalyticsLogger> {
  public:
    static constexpr char kLogTag[] = "[Analytics] ";
    // "ad_platform" of "ad_impression": the mediation platform in use.
    static constexpr char kAdPlatform[] = "ad_mediation";
    static constexpr size_t kMaxHeldEvents = 1000;

    bool showLog = true;
    // Minute marks still ahead, ascending.
    std::vector<int> engagementTimes{3, 5, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 90, 120, 150};
    float timeOpen = 0.0f;  // real time of set-up
    int interShowCount = 0;
    int rewardShowCount = 0;

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, AnalyticsParameter parameter);
    void LogEvent(const std::string& eventName, std::initializer_list<AnalyticsParameter> parameters);
    // A list built beforehand. A template, so that a braced pair such as {"id", "w1"} can only mean one
    // parameter (a vector would also take it as a pair of character iterators).
    template <class List>
    requires std::same_as<List, std::vector<AnalyticsParameter>>
    void LogEvent(const std::string& eventName, const List& parameters) { Hold(eventName, parameters); }
    // Runs finish once remote configuration has been fetched (at once when it has).
    void WaitForAnalyticsInit(std::function<void()> finish);
    // LogEvent(eventName) when count equals compareCount.
    void TryLog(const std::string& eventName, int count, int compareCount);
    // A green line with the logger's tag, when showLog.
    void EditorLog(const std::string& content) const;

    bool IsAnalyticsInitialized() const { return analyticsInitialized_; }
    size_t HeldEventCount() const { return held_.size(); }

  protected:
    void SetUp() override;
    void Start() override;
    void Update() override;

  private:
    std::string sendName_, sendLine_;  // Send's text, kept between events
    struct HeldEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void Hold(const std::string& eventName, std::vector<AnalyticsParameter> parameters);
    static bool IsRemoteFetched();
    // Initialises analytics and sends what is held, once remote configuration has been fetched.
    void TryRelease();
    void InitializeAnalytics();
    void Send(const HeldEvent& event);
    std::string Scrub(std::string text) const;

    void OnCallShowAds(const std::string& type, const std::string& placement, bool ready);
    void OnShowAdsSucess(const std::string& type, const std::string& placement);
    void OnClickAds(const std::string& type, const std::string& placement);
    void OnAdsRevenuePaid(const platform::AdInfo& impression);
    void OnInterShowed();
    void OnVideoShowed();

    std::deque<HeldEvent> held_;
    std::vector<std::function<void()>> waiters_;
    bool analyticsInitialized_ = false;
    bool dropLogged_ = false;
};

}  // namespace API::LogEvent
