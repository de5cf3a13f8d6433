/*
 * Connects the ad manager's events to the attribution service: initialisation starts the service,
 * and each paid impression is copied into a revenue record and sent.
 */
#include "publisher/AttributionLogger.h"

#include "platform/services/Services.h"
#include "publisher/ads/AdManager.h"

namespace API {

void AttributionLogger::Start() {
    // A token set on the component wins; it is settled before subscribing because OnInitialized
    // passes it on.
    if (AppToken.empty()) AppToken = platform::Services::Settings().Get("attribution.app_token");
    Own(Ads::AdManager::OnAdsRevenuePaid.Subscribe([this](platform::AdInfo i) { OnAdsRevenuePaid(i); }));
    Own(Ads::AdManager::OnInitilized.Subscribe([this] { OnInitialized(); }));
}

void AttributionLogger::OnInitialized() {
    platform::Services::Attribution().Start(AppToken, platform::AttributionEnvironment::Production);
}

void AttributionLogger::OnAdsRevenuePaid(const platform::AdInfo& impression) {
    platform::AdRevenueRecord record;
    record.source = std::string(platform::AttributionService::kMediationSource);
    record.revenue = impression.revenue;
    // The currency is fixed and the revenue is passed on unconverted.
    record.currency = "USD";
    record.network = impression.networkName;
    record.adUnit = impression.adUnitId;
    record.placement = impression.placement;
    platform::Services::Attribution().TrackAdRevenue(record);
}

}  // namespace API
