/*
 * Each handler takes away() before it updates its own flag and hands the old result to Changed,
 * which calls OnApplicationPause only when the combined state has flipped.
 */
#include "publisher/ads/AdPauseForwarder.h"

#include "platform/input/InputSystem.h"
#include "publisher/ads/AdManager.h"

namespace API::Ads {

// The flags start from the input layer's present state, so a forwarder built while the game is
// unfocused stays silent until the game returns.
AdPauseForwarder::AdPauseForwarder(platform::InputSystem& input)
    : focused_(input.hasFocus()), paused_(input.isPaused()) {
    focusToken_ = input.focusChanged.Subscribe([this](bool focused) {
        const bool wasAway = away();
        focused_ = focused;
        Changed(wasAway);
    });
    pauseToken_ = input.pauseChanged.Subscribe([this](bool paused) {
        const bool wasAway = away();
        paused_ = paused;
        Changed(wasAway);
    });
}

void AdPauseForwarder::Changed(bool wasAway) {
    if (away() == wasAway) return;
    if (AdManager* manager = AdManager::Ins()) manager->OnApplicationPause(away());
}

}  // namespace API::Ads
