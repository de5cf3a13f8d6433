#pragma once
// Where the ads settings text lives in remote configuration, and the mediation's units. The key and unit
// ids are settings (platform::ServiceSettings), never code, and never logged.

#include <string>
#include <vector>

#include "platform/services/AdsService.h"
#include "platform/services/ServiceSettings.h"

namespace API::Ads {

enum class BannerColor { Black = 0, NoColor = 1 };

struct MediationConfigs {
    std::string SdkKey;
    std::string AppOpenAdsID;
    std::string InterID;
    std::string BannerID;
    std::string RewardedID;
    platform::BannerPosition BannerPosition = platform::BannerPosition::BottomCenter;
    Ads::BannerColor BannerColor = Ads::BannerColor::NoColor;

    static MediationConfigs FromSettings(const platform::ServiceSettings& settings);
    // Every non-empty key and unit id, for scrubbing service messages before they are logged.
    std::vector<std::string> Secrets() const;
};

struct AdManagerConfig {
    std::string RemoteConfigKey = "test_android";
    MediationConfigs Mediation;
};

}  // namespace API::Ads
