#pragma once
// The desktop ads service: ads are shown by an on-screen placeholder (AdsPlaceholder). How long a load
// takes and whether loads and shows succeed come from the settings (ads.load_delay_seconds,
// ads.load_outcome, ads.show_outcome, ads.rewarded_seconds); with ads.close_seconds a shown ad closes by
// itself once it may be closed and has been up that long (headless runs, where nobody taps). Driven by a
// frame system on real time.

#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdsPlaceholder.h"
#include "platform/services/AdsService.h"
#include "platform/services/ServiceSettings.h"

namespace platform {

class Runtime;

class DesktopAdsService final : public AdsService {
  public:
    explicit DesktopAdsService(ServiceSettings settings);
    ~DesktopAdsService() override;

    // Adds the frame system that times loads and the rewarded countdown (done by the constructor when a
    // runtime exists).
    void AttachTo(Runtime& runtime);

    void Initialize() override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;
    void CreateBanner(const std::string& unitId, BannerPosition position) override;
    void SetBannerBackground(const std::string& unitId, const Color& colour) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;

    AdsPlaceholder& Placeholder() { return state_->placeholder; }
    // Real-time step (the frame system calls it; tests may too).
    void Tick(double realDelta);

    struct State {
        DesktopAdsService* owner = nullptr;
        AdsPlaceholder placeholder;
    };

  private:
    struct PendingLoad {
        AdFormat format;
        std::string unitId;
        double remaining;
    };

    AdInfo Info(AdFormat format, const std::string& unitId, const std::string& placement) const;

    ServiceSettings settings_;
    std::shared_ptr<State> state_;
    std::vector<PendingLoad> loads_;
    std::vector<PendingLoad> dueLoads_;  // Tick's working list
    bool ready_[4] = {false, false, false, false};
    bool initialized_ = false;
    double shownFor_ = 0.0;  // real seconds the current full-screen ad has been up
};

}  // namespace platform
