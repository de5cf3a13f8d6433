#pragma once
// A popup that stops game time and makes one offer against a rewarded ad under time pressure: its bar drains
// over timeWait seconds of real time, and when it runs out, or the player says no, the offer is denied.
// Accept plays the rewarded ad at AdsPlacement(); an earned ad accepts and closes, any other outcome leaves
// the popup open with its bar stopped.
//
// The bar is stopped on every way out (accept, no thanks, the close buttons, a deny), so a bar left from an
// earlier opening never denies later; each Open starts it again from full.

#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui_framework/gui/BasePauseGUI.h"

class SaveGameGUIVXT : public ZOVExtension::GUI::BasePauseGUI {
  public:
    platform::Handle<platform::Button> acceptButton;
    platform::Handle<platform::Button> noThanksButton;
    platform::Handle<platform::Image> progressImage;  // the draining bar
    float timeWait = 10.0f;                           // seconds of real time
    platform::TweenHandle progressTween;

    void SetUp() override;
    // Stops game time and starts the bar from full.
    void Open() override;
    // Stops the bar, then closes.
    void Close() override;

    virtual void Accept() = 0;
    virtual std::string AdsPlacement() const = 0;
    // Closes, then opens the defeat screen.
    virtual void Deny();

    void OnClickReviveButton();
    void OnClickNoThanksButton();
    // Stops the bar and fills it again.
    void KillProgress();

    template <class T>
    static platform::TypeBuilder<T> RegisterFields(platform::TypeBuilder<T> builder) {
        builder.Field("closeButtons", &SaveGameGUIVXT::closeButtons)
            .Field("acceptButton", &SaveGameGUIVXT::acceptButton)
            .Field("noThanksButton", &SaveGameGUIVXT::noThanksButton)
            .Field("progressImage", &SaveGameGUIVXT::progressImage)
            .Field("timeWait", &SaveGameGUIVXT::timeWait);
        return builder;
    }
};
