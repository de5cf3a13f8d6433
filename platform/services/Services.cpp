/*
 * Keeps one process-wide registry of the outside services and builds each on demand. An accessor
 * returns what is stored there, or first creates the desktop implementation and stores it; that
 * resolves the settings and data directory it needs, which are then kept as well. Settings or a
 * data directory set later do not reach a service that already exists, so set them before first
 * use or after Reset.
 */
#include "platform/services/Services.h"

#include <optional>

#include "platform/prefs/DataDirectory.h"
#include "platform/services/DesktopAdsService.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/DesktopAttributionService.h"
#include "platform/services/DesktopRemoteConfigService.h"

namespace platform {

namespace {

struct Registry {
    std::unique_ptr<AdsService> ads;
    std::unique_ptr<RemoteConfigService> remoteConfig;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<AnalyticsService> analytics;
    std::optional<ServiceSettings> settings;
    std::optional<std::filesystem::path> dataDirectory;
};

// A function-local static is built on the first call, so the registry exists even when another
// static object asks for a service while it is being initialised.
Registry& R() {
    static Registry registry;
    return registry;
}

const std::filesystem::path& DataDir() {
    auto& r = R();
    if (!r.dataDirectory) r.dataDirectory = DefaultDataDirectory();
    return *r.dataDirectory;
}

}  // namespace

const ServiceSettings& Services::Settings() {
    auto& r = R();
    // Loaded once and then kept, so later changes to the file or the environment go unseen until
    // Reset.
    if (!r.settings) r.settings = ServiceSettings::Load(DataDir());
    return *r.settings;
}

AdsService& Services::Ads() {
    auto& r = R();
    if (!r.ads) r.ads = std::make_unique<DesktopAdsService>(Settings());
    return *r.ads;
}

RemoteConfigService& Services::RemoteConfig() {
    auto& r = R();
    if (!r.remoteConfig) r.remoteConfig = std::make_unique<DesktopRemoteConfigService>(DataDir(), Settings());
    return *r.remoteConfig;
}

AttributionService& Services::Attribution() {
    auto& r = R();
    if (!r.attribution) r.attribution = std::make_unique<DesktopAttributionService>(DataDir());
    return *r.attribution;
}

AnalyticsService& Services::Analytics() {
    auto& r = R();
    if (!r.analytics) r.analytics = std::make_unique<DesktopAnalyticsService>(DataDir());
    return *r.analytics;
}

// Installing destroys the previous service, so references handed out earlier dangle; installing
// null makes the next Ads() call create the desktop one.
void Services::InstallAds(std::unique_ptr<AdsService> service) {
    R().ads = std::move(service);
}
void Services::InstallRemoteConfig(std::unique_ptr<RemoteConfigService> service) {
    R().remoteConfig = std::move(service);
}
void Services::InstallAttribution(std::unique_ptr<AttributionService> service) {
    R().attribution = std::move(service);
}
void Services::InstallAnalytics(std::unique_ptr<AnalyticsService> service) {
    R().analytics = std::move(service);
}
void Services::InstallSettings(ServiceSettings settings) {
    R().settings = std::move(settings);
}
void Services::SetDataDirectory(std::filesystem::path directory) {
    R().dataDirectory = std::move(directory);
}
void Services::Reset() {
    auto& r = R();
    r.ads.reset();
    r.remoteConfig.reset();
    r.attribution.reset();
    r.analytics.reset();
    r.settings.reset();
    r.dataDirectory.reset();
}

}  // namespace platform
