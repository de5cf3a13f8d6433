#pragma once
// The desktop stand-ins of the outside services for a game run: installed at boot with the run's data
// directory, the placeholder ad drawn as a UI overlay when there is a window, and the app's focus and
// pause changes passed on to the ads manager. With a window, the reachability probe asks a public page
// unless the settings name another; a headless run probes only a page its settings name.

#include <filesystem>
#include <memory>

#include "publisher/ads/AdPauseForwarder.h"

namespace game {

class DesktopServices {
  public:
    // Real seconds a placeholder ad stays up before it closes itself (unless ads.close_seconds says
    // otherwise): a placeholder has nothing to show, and nobody can tap one in a headless run.
    static constexpr int kAdCloseSeconds = 2;

    // Points the services at `dataDir` and installs the desktop ads service on the current runtime. With a
    // window, also shows its placeholder through the UI model (Esc or its close button close it sooner).
    DesktopServices(const std::filesystem::path& dataDir, bool window);

  private:
    std::unique_ptr<API::Ads::AdPauseForwarder> pauseForwarder_;
};

}  // namespace game
