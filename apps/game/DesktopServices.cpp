#include "apps/game/DesktopServices.h"

#include <string>

#include "platform/input/InputSystem.h"
#include "platform/services/AdsPlaceholderOverlay.h"
#include "platform/services/DesktopAdsService.h"
#include "platform/services/Services.h"

namespace game {

DesktopServices::DesktopServices(const std::filesystem::path& dataDir, bool window) {
    platform::Services::SetDataDirectory(dataDir);
    // Installed now (rather than made on first use) so that it reads this run's data directory and its
    // timing runs on this runtime's frames (the constructor attaches it to the current runtime).
    platform::ServiceSettings settings = platform::Services::Settings();
    // Unless the settings say otherwise, a shown ad closes itself after kAdCloseSeconds, so start-up and
    // rewards go on as after a tap: the window reaches play within seconds of launch.
    if (!settings.Has("ads.close_seconds"))
        settings.Set("ads.close_seconds", std::to_string(kAdCloseSeconds));
    // The offline banner is for a player at the window: there the probe asks a public page unless the
    // settings name another (or none). A headless run (tests, benchmarks, the soak, CI) probes only a page
    // its settings name, so by default nothing leaves the machine.
    if (window && !settings.Has(platform::ServiceSettings::kProbeUrlKey))
        settings.Set(std::string(platform::ServiceSettings::kProbeUrlKey),
                     std::string(platform::ServiceSettings::kDefaultProbeUrl));
    platform::Services::InstallSettings(settings);
    platform::Services::InstallAds(std::make_unique<platform::DesktopAdsService>(std::move(settings)));
    if (window) {
        platform::AdsPlaceholderOverlay::Create([]() -> platform::AdsPlaceholder* {
            auto* desktop = dynamic_cast<platform::DesktopAdsService*>(&platform::Services::Ads());
            return desktop ? &desktop->Placeholder() : nullptr;
        });
    }
    pauseForwarder_ = std::make_unique<API::Ads::AdPauseForwarder>(platform::InputSystem::Get());
}

}  // namespace game
