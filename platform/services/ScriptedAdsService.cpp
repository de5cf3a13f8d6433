/*
 * Records ad calls and keeps the ready flag, unit and placement of each format in arrays indexed
 * by the AdFormat value. Load and Show store what InfoFor later puts into the notifications a test
 * fires. No call fires anything by itself: after Load, the format becomes ready only through
 * FireLoaded or SetReady. The arrays have four slots, so a format value must stay below 4.
 */
#include "platform/services/ScriptedAdsService.h"

#include <algorithm>

namespace platform {

void ScriptedAdsService::Initialize() {
    // The format is only a filler here, so the one-argument Count suits this entry best.
    calls_.push_back({"Initialize", AdFormat::Interstitial, "", ""});
}

void ScriptedAdsService::Load(AdFormat format, const std::string& unitId) {
    calls_.push_back({"Load", format, unitId, ""});
    unit_[static_cast<size_t>(format)] = unitId;
}

// Readiness belongs to the format, whatever unit is asked about, and the query is not added to
// calls_.
bool ScriptedAdsService::IsReady(AdFormat format, const std::string& /*unitId*/) const {
    return ready_[static_cast<size_t>(format)];
}

void ScriptedAdsService::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    calls_.push_back({"Show", format, unitId, placement});
    unit_[static_cast<size_t>(format)] = unitId;
    placement_[static_cast<size_t>(format)] = placement;
    // The flag is cleared without checking that it was set, so a test can show an ad that was
    // never loaded.
    ready_[static_cast<size_t>(format)] = false;
}

// Stores the unit for later banner notifications but leaves bannerVisible alone; ShowBanner sets
// that.
void ScriptedAdsService::CreateBanner(const std::string& unitId, BannerPosition position) {
    calls_.push_back({"CreateBanner", AdFormat::Banner, unitId, ""});
    unit_[static_cast<size_t>(AdFormat::Banner)] = unitId;
    bannerPosition = position;
}

void ScriptedAdsService::SetBannerBackground(const std::string& unitId, const Color& colour) {
    calls_.push_back({"SetBannerBackground", AdFormat::Banner, unitId, ""});
    bannerBackground = colour;
}

void ScriptedAdsService::ShowBanner(const std::string& unitId) {
    calls_.push_back({"ShowBanner", AdFormat::Banner, unitId, ""});
    bannerVisible = true;
}

void ScriptedAdsService::HideBanner(const std::string& unitId) {
    calls_.push_back({"HideBanner", AdFormat::Banner, unitId, ""});
    bannerVisible = false;
}

int ScriptedAdsService::Count(const std::string& op, AdFormat format) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [&](const Call& c) { return c.op == op && c.format == format; }));
}

int ScriptedAdsService::Count(const std::string& op) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.op == op; }));
}

std::string ScriptedAdsService::LastShownPlacement(AdFormat format) const {
    // Walks backwards to meet the newest Show first. After ClearCalls the result is empty,
    // although placement_ still supplies InfoFor with the old placement.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->op == "Show" && it->format == format) return it->placement;
    return {};
}

AdInfo ScriptedAdsService::InfoFor(AdFormat format) const {
    AdInfo info;
    info.adUnitId = unit_[static_cast<size_t>(format)];
    info.format = std::string(AdFormatLabel(format));
    info.networkName = "Scripted";
    info.placement = placement_[static_cast<size_t>(format)];
    info.countryCode = "US";
    return info;
}

void ScriptedAdsService::FireInitialized() {
    QueueInitialized();
}
void ScriptedAdsService::FireLoaded(AdFormat format) {
    // The flag changes at once while the notification waits for the next frame, so IsReady can be
    // true before listeners hear of the load.
    ready_[static_cast<size_t>(format)] = true;
    QueueLoaded(format, InfoFor(format));
}
void ScriptedAdsService::FireLoadFailed(AdFormat format, AdError error) {
    // Passes the stored unit rather than a full AdInfo, and leaves the ready flag as it was.
    QueueLoadFailed(format, unit_[static_cast<size_t>(format)], std::move(error));
}
void ScriptedAdsService::FireDisplayed(AdFormat format) {
    QueueDisplayed(format, InfoFor(format));
}
void ScriptedAdsService::FireDisplayFailed(AdFormat format, AdError error) {
    // The ready flag is not restored, so another show of a ready ad needs a new load or SetReady.
    QueueDisplayFailed(format, InfoFor(format), std::move(error));
}
void ScriptedAdsService::FireClicked(AdFormat format) {
    QueueClicked(format, InfoFor(format));
}
void ScriptedAdsService::FireHidden(AdFormat format) {
    QueueHidden(format, InfoFor(format));
}
void ScriptedAdsService::FireRevenuePaid(AdFormat format, double revenue) {
    // The info is copied when fired, so a later Load or Show does not alter a notification already
    // queued.
    AdInfo info = InfoFor(format);
    info.revenue = revenue;
    QueueRevenuePaid(format, std::move(info));
}
void ScriptedAdsService::FireRewardReceived() {
    QueueRewardReceived(InfoFor(AdFormat::Rewarded));
}

}  // namespace platform
