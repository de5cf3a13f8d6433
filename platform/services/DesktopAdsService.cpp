/*
 * Simulates ads with a list of timed loads, one ready flag per format and an on-screen
 * placeholder. Load adds an entry, Tick counts it down and sets or clears the flag, and Show
 * spends the flag and opens the placeholder, whose handlers report clicks, rewards and closing.
 * Outcomes go through the base class's queue, so listeners never run inside these calls. A ticker
 * held by the runtime drives Tick through a state shared with the service.
 */
#include "platform/services/DesktopAdsService.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {

namespace {

// The runtime owns the ticker, so it can outlive the service; the weak pointer and the owner check
// then make Update do nothing.
class DesktopAdsTicker final : public FrameSystem {
  public:
    explicit DesktopAdsTicker(std::weak_ptr<DesktopAdsService::State> state) : state_(std::move(state)) {}
    void Update() override {
        auto state = state_.lock();
        if (state && state->owner) state->owner->Tick(Runtime::Current().unscaledDeltaTime());
    }

  private:
    std::weak_ptr<DesktopAdsService::State> state_;
};

AdsPlaceholder::Screen ScreenOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return AdsPlaceholder::Screen::Interstitial;
        case AdFormat::Rewarded:
            return AdsPlaceholder::Screen::Rewarded;
        case AdFormat::AppOpen:
            return AdsPlaceholder::Screen::AppOpen;
        case AdFormat::Banner:
            break;
    }
    return AdsPlaceholder::Screen::None;
}

}  // namespace

DesktopAdsService::DesktopAdsService(ServiceSettings settings)
    : settings_(std::move(settings)), state_(std::make_shared<State>()) {
    state_->owner = this;
    if (auto* rt = Runtime::TryCurrent()) AttachTo(*rt);
}

DesktopAdsService::~DesktopAdsService() {
    state_->owner = nullptr;
}

// Each call adds another ticker; two on one service would hand every frame's time to Tick twice.
void DesktopAdsService::AttachTo(Runtime& runtime) {
    runtime.AddSystem(std::make_unique<DesktopAdsTicker>(state_));
}

void DesktopAdsService::Initialize() {
    if (settings_.Get("ads.sdk_key").empty())
        Log::Write(initialized_ ? LogLevel::Debug : LogLevel::Info,
                   "Desktop ads: no SDK key in the settings (ads.sdk_key); placeholder ads only");
    // Set after the log call, so a missing key is logged at info level the first time and at debug
    // level on later calls.
    initialized_ = true;
    QueueInitialized();
}

void DesktopAdsService::Load(AdFormat format, const std::string& unitId) {
    loads_.push_back({format, unitId, settings_.GetNumber("ads.load_delay_seconds", 1.0)});
}

bool DesktopAdsService::IsReady(AdFormat format, const std::string& /*unitId*/) const {
    // Readiness is kept per format, so every unit of a format gets the same answer.
    return ready_[static_cast<size_t>(format)];
}

AdInfo DesktopAdsService::Info(AdFormat format, const std::string& unitId,
                               const std::string& placement) const {
    AdInfo info;
    info.adUnitId = unitId;
    info.format = std::string(AdFormatLabel(format));
    info.networkName = "Desktop";
    info.placement = placement;
    info.countryCode = "ZZ";
    return info;
}

void DesktopAdsService::Tick(double realDelta) {
    // The waiting loads trade lists with a kept one, so a frame with loads waiting allocates nothing.
    dueLoads_.clear();
    dueLoads_.swap(loads_);
    for (auto& load : dueLoads_) {
        // With a delay of 1.0 and frames of 0.4 s, remaining goes 0.6, 0.2, -0.2, so the load
        // comes due on the third tick.
        load.remaining -= realDelta;
        if (load.remaining > 0.0) {
            loads_.push_back(std::move(load));
            continue;
        }
        if (settings_.Get("ads.load_outcome", "loaded") == "failed") {
            // A failed load also clears readiness left by an earlier load of the same format.
            ready_[static_cast<size_t>(load.format)] = false;
            QueueLoadFailed(load.format, load.unitId, {204, "NoFill", "placeholder load set to fail", ""});
        } else {
            ready_[static_cast<size_t>(load.format)] = true;
            QueueLoaded(load.format, Info(load.format, load.unitId, ""));
        }
    }
    AdsPlaceholder& placeholder = state_->placeholder;
    placeholder.Update(realDelta);
    if (placeholder.screen() == AdsPlaceholder::Screen::None) {
        shownFor_ = 0.0;
        return;
    }
    shownFor_ += realDelta;
    const double closeAfter = settings_.GetNumber("ads.close_seconds", -1.0);
    // The default of -1 turns self-closing off. Once the time is reached, the ad still stays up
    // until CanClose allows it.
    if (closeAfter >= 0.0 && shownFor_ >= closeAfter && placeholder.CanClose()) {
        shownFor_ = 0.0;
        placeholder.Close();
    }
}

void DesktopAdsService::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    AdInfo info = Info(format, unitId, placement);
    const size_t slot = static_cast<size_t>(format);
    // A refused show returns before the flag is cleared, so a ready ad stays ready for another
    // try.
    if (!ready_[slot] || settings_.Get("ads.show_outcome", "shown") == "failed" ||
        state_->placeholder.screen() != AdsPlaceholder::Screen::None) {
        QueueDisplayFailed(format, info, {-23, "DisplayFailed", "placeholder could not show the ad", ""});
        return;
    }
    ready_[slot] = false;
    AdsPlaceholder::Handlers handlers;
    // The handlers can run after this call has returned, so they capture their own copy of info.
    if (format == AdFormat::Rewarded) handlers.rewarded = [this, info] { QueueRewardReceived(info); };
    handlers.clicked = [this, format, info] { QueueClicked(format, info); };
    handlers.closed = [this, format, info] { QueueHidden(format, info); };
    state_->placeholder.Open(ScreenOf(format), settings_.GetNumber("ads.rewarded_seconds", 5.0),
                             std::move(handlers));
    QueueDisplayed(format, info);
    QueueRevenuePaid(format, info);
}

void DesktopAdsService::CreateBanner(const std::string& unitId, BannerPosition /*position*/) {
    // A banner skips the load list and its delay and is ready at once.
    ready_[static_cast<size_t>(AdFormat::Banner)] = true;
    QueueLoaded(AdFormat::Banner, Info(AdFormat::Banner, unitId, ""));
}

void DesktopAdsService::SetBannerBackground(const std::string& /*unitId*/, const Color& /*colour*/) {}

void DesktopAdsService::ShowBanner(const std::string& unitId) {
    // Tested before the flag is set: only a change from hidden to visible reports revenue, not a
    // repeated call on a visible banner.
    if (!state_->placeholder.bannerVisible)
        QueueRevenuePaid(AdFormat::Banner, Info(AdFormat::Banner, unitId, ""));
    state_->placeholder.bannerVisible = true;
}

void DesktopAdsService::HideBanner(const std::string& /*unitId*/) {
    state_->placeholder.bannerVisible = false;
}

}  // namespace platform
