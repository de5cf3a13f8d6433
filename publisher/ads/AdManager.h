#pragma once
// The only door to the ads mediation service. Keeps one interstitial, rewarded, banner and app-open ad
// loaded; decides by the timing rules of the ads settings record whether an interstitial or app-open ad
// may show; reports rewarded outcomes to the caller; counts clicks per session; and announces show
// requests, displays, clicks and paid impressions through static events.
//
// Times are seconds of real (unscaled) time since start unless said otherwise. Every caller's callback runs
// exactly once: refused interstitials one frame later, shown ones one frame after the close, rewarded
// outcomes one frame after the last notification that decides them (so a reward that arrives in the same
// frame as the close still counts), and a request replaced by a newer one finishes as not rewarded.

#include <functional>
#include <memory>
#include <string>

#include "framework/common/Singleton.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/services/AdsService.h"
#include "publisher/ads/AdManagerConfig.h"
#include "publisher/ads/AdsRemoteSetting.h"

namespace API::Ads {

class AdManager : public ZOVExtension::Singleton<AdManager> {
  public:
    static constexpr char kInterstitial[] = "interstitial";
    static constexpr char kRewarded[] = "rewarded";
    static constexpr char kAppOpen[] = "aoa";
    static constexpr char kFirstOpen[] = "first_open";
    static constexpr char kAppUnpause[] = "app_unpause";

#ifdef ZOV_DEV_SHORTCUTS
    // Developer switch: no banner, interstitial or app-open ad; every rewarded request succeeds at once.
    bool IsCheating = false;
#endif
    bool showLog = true;
    // The developer switch is on (never in a normal build).
    bool Cheating() const;
    // Unit ids come from the service settings at set-up unless set before.
    AdManagerConfig AndroidConfigs;
    AdsRemoteSetting RemoteSettings;

    bool SettingComplete() const {
        return settingComplete_;
    }
    bool IsAdsInitialized() const {
        return isAdsInitialized_;
    }
    bool IsAdsLeaveApp() const {
        return isAdsLeaveApp_;
    }
    bool IsAOAShowed() const {
        return isAOAShowed_;
    }
    const AdManagerConfig& Configs() const {
        return AndroidConfigs;
    }

    float timeFirstLoadAOA = 0.0f;  // game time
    int numClickBanner = 0;
    bool isBannerActive = false;
    int curRetryFull = 0;
    float lastTimeShowFull = 0.0f;
    int numClickFull = 0;
    bool firstShowAOACalled = false;
    float lastTimeCloseRewardInter = 0.0f;
    float lastTimeShowAOA = 0.0f;
    int numClickReward = 0;
    bool triggerCompleteMethod = false;
    int currentRetryRewardedVideo = 0;
    int maxRetryCount = 3;
    int curRetryAOA = 0;

    static inline platform::Event<> OnInterShowed;
    static inline platform::Event<> OnVideoShowed;
    static inline platform::Event<> OnInitilized;
    static inline platform::Event<std::string, std::string, bool> OnCallShowAds;  // type, placement, ready
    static inline platform::Event<std::string, std::string> OnShowAdsSucess;      // type, placement
    static inline platform::Event<std::string, std::string> OnClickAds;           // type, placement
    static inline platform::Event<platform::AdInfo> OnAdsRevenuePaid;

    // Interstitial.
    void ShowFull(const std::string& location, std::function<void()> callback);
    bool CanShowFull();
    bool IsInterReady() const;
    bool CanRequestFull() const {
        return numClickFull < RemoteSettings.MaxClickFull;
    }
    void ResetTimeShowFull();

    // Rewarded: callback(true) only when the user earned the reward.
    void ShowRewardedVideo(const std::string& location, std::function<void(bool)> callback);
    bool IsRewardedReady() const;
    bool CanRequestVideo() const {
        return numClickReward < RemoteSettings.MaxClickVideo;
    }

    // Banner.
    void ActiveBanner(bool isOn);
    void ShowBanner();
    void HideBanner();

    // App-open.
    void ShowAppOpen(const std::string& location);
    void CheckShowRefocusAOA();
    bool IsDelayAOAAfterInterReward();
    // The application's pause notification: returning (paused false) runs the refocus check.
    void OnApplicationPause(bool paused);

    void ResetLastTimeShowAOA();
    void ResetLastTimeCloseRewardInter();

    void Log(const std::string& content) const;

  protected:
    void SetUp() override;

  private:
    struct FullRequest {
        std::function<void()> callback;
        bool done = false;
    };
    struct RewardRequest {
        std::function<void(bool)> callback;
        bool rewarded = false;
        bool scheduled = false;
        bool done = false;
    };

    float Now() const;
    std::string Scrub(const std::string& text) const;

    void InitAds();
    void SubscribeNotifications();
    void OnAdsInitialized();
    void OnRemoteConfigComplete();

    void RequestBanner();
    void RequestFull();
    void LoadInter();
    bool CheckTimeBetweenShowFull();
    void CompleteMethodfull();
    void RequestRewardBasedVideo();
    void LoadRewarded();
    void CompleteMethodRewardedVideo(const std::shared_ptr<RewardRequest>& request);
    void ScheduleReward(const std::shared_ptr<RewardRequest>& request);
    static void FinishReward(const std::shared_ptr<RewardRequest>& request, bool value);

    void WaitAOA();
    void RequestAppOpen();
    void LoadAppOpen();
    void CheckShowFirstAOA();

    platform::Routine IECompleteFull(std::shared_ptr<FullRequest> request);
    platform::Routine IECompleteReward(std::shared_ptr<RewardRequest> request);
    platform::Routine IEWaitLoadFull(double delay);
    platform::Routine IEAOATimeLimit(double seconds);
    platform::Routine IERetryAppOpen(double delay);

    // Interstitial notifications.
    void OnInterDisplayed(const platform::AdInfo& info);
    void OnInterHidden(const platform::AdInfo& info);
    void OnInterDisplayFailed(const platform::AdInfo& info, const platform::AdError& error);
    void OnInterLoaded(const platform::AdInfo& info);
    void OnInterClicked(const platform::AdInfo& info);
    void OnInterLoadFailed(const platform::AdError& error);
    // Rewarded notifications.
    void OnRewardDisplayed(const platform::AdInfo& info);
    void OnRewardReceived(const platform::AdInfo& info);
    void OnRewardHidden(const platform::AdInfo& info);
    void OnRewardClicked(const platform::AdInfo& info);
    void OnRewardLoadFailed(const platform::AdError& error);
    void OnRewardDisplayFailed(const platform::AdError& error);
    // Banner notifications.
    void OnBannerClicked();
    // App-open notifications.
    void OnAOADisplayed(const platform::AdInfo& info);
    void OnAOAHidden(const platform::AdInfo& info);
    void OnAOALoadFailed(const platform::AdError& error);
    void OnAOADisplayFailed();

    bool settingComplete_ = false;
    bool isAdsInitialized_ = false;
    bool isAdsLeaveApp_ = false;
    bool isAOAShowed_ = false;
    std::shared_ptr<FullRequest> OnFullClosed;
    std::shared_ptr<RewardRequest> OnCompleteMethod;
};

}  // namespace API::Ads
