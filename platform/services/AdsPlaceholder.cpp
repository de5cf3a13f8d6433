/*
 * Steps one full-screen ad through opening, an optional countdown and closing, calling the stored
 * handlers straight from the method that causes each step.
 */
#include "platform/services/AdsPlaceholder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

bool AdsPlaceholder::Open(Screen screen, double countdownSeconds, Handlers handlers) {
    if (screen_ != Screen::None || screen == Screen::None) return false;
    screen_ = screen;
    // A countdown that is not a finite number would never run out, and the ad could never be closed.
    countdown_ = screen == Screen::Rewarded && std::isfinite(countdownSeconds)
                     ? std::clamp(countdownSeconds, 0.0, kMaxCountdownSeconds)
                     : 0.0;
    handlers_ = std::move(handlers);
    // Granted here because Update skips a countdown that is already 0, so the reward would
    // otherwise never come.
    if (screen == Screen::Rewarded && countdown_ <= 0.0 && handlers_.rewarded) handlers_.rewarded();
    return true;
}

void AdsPlaceholder::Update(double realDelta) {
    if (screen_ != Screen::Rewarded || countdown_ <= 0.0) return;
    countdown_ -= realDelta;
    if (countdown_ <= 0.0) {
        countdown_ = 0.0;
        if (handlers_.rewarded) handlers_.rewarded();
    }
}

bool AdsPlaceholder::Close() {
    if (!CanClose()) return false;
    screen_ = Screen::None;
    // The handlers are taken out before the call, so a closed handler may open the next ad without
    // losing its handlers.
    auto closed = std::exchange(handlers_, {}).closed;
    if (closed) closed();
    return true;
}

void AdsPlaceholder::Click() {
    if (screen_ != Screen::None && handlers_.clicked) handlers_.clicked();
}

}  // namespace platform
