#pragma once
// The desktop placeholder ad drawn through the UI model: a top-most overlay canvas that mirrors the
// AdsPlaceholder state each frame (late step) and sends the player's taps back to it. Full-screen ads
// show a dark panel with the ad body (a tap on it is a click) and a close button, which a rewarded ad
// shows only once its countdown has run out ("Reward in N s" until then); the banner is a strip along the
// bottom of the screen. Esc works as the close button.
//
// The placeholder is read through a callback each frame, so the overlay never keeps a pointer into a
// service that may be replaced.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/services/AdsPlaceholder.h"

namespace platform {

class Text;

class AdsPlaceholderOverlay final : public Component {
  public:
    using Source = std::function<AdsPlaceholder*()>;
    static constexpr int kSortingOrder = 32000;

    // A new overlay canvas that survives scene loads.
    static AdsPlaceholderOverlay* Create(Source source);

    // Brings the nodes in line with the placeholder (the late step does it every frame).
    void Refresh();

    // The node paths under the overlay canvas, for tests that tap them.
    static constexpr const char* kPanel = "Full Screen";
    static constexpr const char* kBody = "Full Screen/Ad Body";
    static constexpr const char* kClose = "Full Screen/Close";
    static constexpr const char* kCountdown = "Full Screen/Countdown";
    static constexpr const char* kBanner = "Banner";

  protected:
    // Esc closes a full-screen ad that may be closed; then the nodes follow the placeholder.
    void LateUpdate() override;

  private:
    void Build();
    AdsPlaceholder* Placeholder() const { return source_ ? source_() : nullptr; }
    Source source_;
    Handle<GameObject> panel_, close_, countdown_, banner_;
    Handle<Text> title_, countdownText_;
};

}  // namespace platform
