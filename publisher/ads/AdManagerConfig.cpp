/*
 * Reads the mediation key and unit ids from the service settings and lists those that are set.
 * AdManager takes an empty list as a sign to fill them in, and otherwise redacts the listed values
 * from messages.
 */
#include "publisher/ads/AdManagerConfig.h"

namespace API::Ads {

MediationConfigs MediationConfigs::FromSettings(const platform::ServiceSettings& settings) {
    MediationConfigs m;
    m.SdkKey = settings.Get("ads.sdk_key");
    m.AppOpenAdsID = settings.Get("ads.unit.app_open");
    m.InterID = settings.Get("ads.unit.interstitial");
    m.BannerID = settings.Get("ads.unit.banner");
    m.RewardedID = settings.Get("ads.unit.rewarded");
    return m;
}

std::vector<std::string> MediationConfigs::Secrets() const {
    std::vector<std::string> out;
    for (const auto* s : {&SdkKey, &AppOpenAdsID, &InterID, &BannerID, &RewardedID})
        if (!s->empty()) out.push_back(*s);
    return out;
}

}  // namespace API::Ads
