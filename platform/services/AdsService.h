#pragma once
// The ads mediation service: initialisation; load, readiness and show of interstitial, rewarded and
// app-open ads; banner create / show / hide / background. Every notification carries the ad's info and is
// queued, then handed over at the start of a frame (ServiceQueue), never inside the call that caused it.

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/services/ServiceQueue.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

// The service's own format label ("INTER", "REWARDED", "BANNER", "APPOPEN").
std::string_view AdFormatLabel(AdFormat format);

enum class BannerPosition { TopCenter, BottomCenter, TopLeft, TopRight, BottomLeft, BottomRight, Centered };

struct AdInfo {
    std::string adUnitId;
    std::string format;  // AdFormatLabel
    std::string networkName;
    std::string placement;
    std::string countryCode;
    double revenue = 0.0;  // USD, for revenue-paid notifications
};

struct AdError {
    int code = 0;
    std::string codeName;  // e.g. "NoFill"
    std::string message;
    std::string details;  // the mediation waterfall, free text
};

// Notifications of one format. Banners raise no displayed / hidden / reward notifications.
struct AdNotifications {
    Event<AdInfo> loaded;
    Event<std::string, AdError> loadFailed;  // unit id, error
    Event<AdInfo> displayed;
    Event<AdInfo, AdError> displayFailed;
    Event<AdInfo> clicked;
    Event<AdInfo> hidden;
    Event<AdInfo> revenuePaid;
    Event<AdInfo> rewardReceived;  // rewarded only
};

class AdsService {
  public:
    virtual ~AdsService() = default;

    // Starts the service; its key and units come from the settings, not from the caller.
    virtual void Initialize() = 0;
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void SetBannerBackground(const std::string& unitId, const Color& colour) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;

    Event<> initialized;
    AdNotifications& Of(AdFormat format) { return notifications_[static_cast<size_t>(format)]; }

  protected:
    // Queue a notification for the start of the next frame.
    void QueueInitialized();
    void QueueLoaded(AdFormat format, AdInfo info);
    void QueueLoadFailed(AdFormat format, std::string unitId, AdError error);
    void QueueDisplayed(AdFormat format, AdInfo info);
    void QueueDisplayFailed(AdFormat format, AdInfo info, AdError error);
    void QueueClicked(AdFormat format, AdInfo info);
    void QueueHidden(AdFormat format, AdInfo info);
    void QueueRevenuePaid(AdFormat format, AdInfo info);
    void QueueRewardReceived(AdInfo info);

  private:
    std::array<AdNotifications, 4> notifications_;
    ServiceQueue queue_;
};

}  // namespace platform
