#pragma once
// The process-wide outside services, in the engine's static style. Tests install doubles; when nothing is
// installed, the desktop implementations are created on first use with the settings and files of the
// user's data directory.

#include <filesystem>
#include <memory>

#include "platform/services/AdsService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/ServiceSettings.h"

namespace platform {

class Services {
  public:
    static AdsService& Ads();
    static RemoteConfigService& RemoteConfig();
    static AttributionService& Attribution();
    static AnalyticsService& Analytics();
    static const ServiceSettings& Settings();

    static void InstallAds(std::unique_ptr<AdsService> service);
    static void InstallRemoteConfig(std::unique_ptr<RemoteConfigService> service);
    static void InstallAttribution(std::unique_ptr<AttributionService> service);
    static void InstallAnalytics(std::unique_ptr<AnalyticsService> service);
    static void InstallSettings(ServiceSettings settings);
    // The data directory the desktop implementations use (default: DefaultDataDirectory()).
    static void SetDataDirectory(std::filesystem::path directory);
    // Drops every installed service and the settings (tests).
    static void Reset();
};

}  // namespace platform
