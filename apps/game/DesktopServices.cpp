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
