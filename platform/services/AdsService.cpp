/*
 * Wraps each kind of ad notification in a closure and puts it on the service's queue, so listeners
 * run when the queue is drained and not inside the call that reported the event. The data is taken
 * by value and moved into the closure, which owns it until delivery. The format's events are
 * looked up through Of only when the closure runs.
 */
#include "platform/services/AdsService.h"

namespace platform {

// The empty string is reached only for a value outside the enumeration.
std::string_view AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::AppOpen:
            return "APPOPEN";
    }
    return "";
}

void AdsService::QueueInitialized() {
    queue_.Queue([this] { initialized.Invoke(); });
}
void AdsService::QueueLoaded(AdFormat format, AdInfo info) {
    queue_.Queue([this, format, info = std::move(info)] { Of(format).loaded.Invoke(info); });
}
void AdsService::QueueLoadFailed(AdFormat format, std::string unitId, AdError error) {
    queue_.Queue([this, format, unitId = std::move(unitId), error = std::move(error)] {
        Of(format).loadFailed.Invoke(unitId, error);
    });
}
void AdsService::QueueDisplayed(AdFormat format, AdInfo info) {
    queue_.Queue([this, format, info = std::move(info)] { Of(format).displayed.Invoke(info); });
}
void AdsService::QueueDisplayFailed(AdFormat format, AdInfo info, AdError error) {
    queue_.Queue([this, format, info = std::move(info), error = std::move(error)] {
        Of(format).displayFailed.Invoke(info, error);
    });
}
void AdsService::QueueClicked(AdFormat format, AdInfo info) {
    queue_.Queue([this, format, info = std::move(info)] { Of(format).clicked.Invoke(info); });
}
void AdsService::QueueHidden(AdFormat format, AdInfo info) {
    queue_.Queue([this, format, info = std::move(info)] { Of(format).hidden.Invoke(info); });
}
void AdsService::QueueRevenuePaid(AdFormat format, AdInfo info) {
    queue_.Queue([this, format, info = std::move(info)] { Of(format).revenuePaid.Invoke(info); });
}
// Goes to the rewarded format's events, so the caller passes no format.
void AdsService::QueueRewardReceived(AdInfo info) {
    queue_.Queue([this, info = std::move(info)] { Of(AdFormat::Rewarded).rewardReceived.Invoke(info); });
}

}  // namespace platform
