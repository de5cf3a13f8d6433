#pragma once
// Test double of the ads service: records every call and lets a test fire any notification in any order.
// Fired notifications are queued like the real ones and arrive at the start of the next frame.
// A fired load makes that format ready; a show consumes the ready ad.

#include <array>
#include <string>
#include <vector>

#include "platform/services/AdsService.h"

namespace platform {

class ScriptedAdsService final : public AdsService {
  public:
    struct Call {
        std::string op;  // "Initialize", "Load", "Show", "CreateBanner", "ShowBanner", "HideBanner", ...
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        std::string placement;
    };

    void Initialize() override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;
    void CreateBanner(const std::string& unitId, BannerPosition position) override;
    void SetBannerBackground(const std::string& unitId, const Color& colour) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;

    const std::vector<Call>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    int Count(const std::string& op, AdFormat format) const;
    int Count(const std::string& op) const;
    // Placement of the last Show of that format (empty when none).
    std::string LastShownPlacement(AdFormat format) const;

    void SetReady(AdFormat format, bool ready) { ready_[static_cast<size_t>(format)] = ready; }
    bool bannerVisible = false;
    Color bannerBackground;
    BannerPosition bannerPosition = BannerPosition::BottomCenter;

    // Notifications, delivered at the start of the next frame. Info defaults: the last loaded or shown
    // unit of the format, network "Scripted", the placement of the last show.
    void FireInitialized();
    void FireLoaded(AdFormat format);
    void FireLoadFailed(AdFormat format, AdError error = {204, "NoFill", "no fill", ""});
    void FireDisplayed(AdFormat format);
    void FireDisplayFailed(AdFormat format, AdError error = {-1, "DisplayFailed", "display failed", ""});
    void FireClicked(AdFormat format);
    void FireHidden(AdFormat format);
    void FireRevenuePaid(AdFormat format, double revenue = 0.01);
    void FireRewardReceived();

    AdInfo InfoFor(AdFormat format) const;

  private:
    std::vector<Call> calls_;
    std::array<bool, 4> ready_{};
    std::array<std::string, 4> unit_{};
    std::array<std::string, 4> placement_{};
};

}  // namespace platform
