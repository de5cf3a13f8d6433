#include "ui_framework/gui/RateGUI.h"

#include "framework/manager/GameExtensions.h"
#include "platform/tween/Tween.h"
#include "ui_framework/gui/GUIController.h"

namespace ZOVExtension::GUI {

namespace {

bool OpenRatePopup(std::function<void()> finish) {
    RateGUI* popup = GUIController::Ins()->Open<RateGUI>();
    if (!popup) return false;
    popup->CloseCallback = std::move(finish);
    return true;
}

// The framework's rate-the-app rule sits below the UI layer and reaches the popup through this opener.
[[maybe_unused]] const bool kRateOpenerInstalled = (GameExtensions::SetRatePopupOpener(&OpenRatePopup), true);

}  // namespace

void RateGUI::SetUp() {
    BasePopupGUI::SetUp();
    int number = 0;
    for (const auto& h : stars) {
        RateStar* s = h.Get();
        if (!s) continue;
        s->SetStar(++number);
        s->SetSprite(deactiveSprite);
        Own(s->OnSelect.Subscribe([this](int star) { ChooseStar(star); }));
    }
    if (platform::Button* b = closeButton.Get())
        b->onClick.AddListener(this, [this] { CloseWithoutChoice(); });
}

void RateGUI::Open() {
    BasePopupGUI::Open();
    rated = false;
    ++openSerial_;
    closedThisOpening_ = false;
}

void RateGUI::Close() {
    closedThisOpening_ = true;
    BasePopupGUI::Close();
}

void RateGUI::ChooseStar(int star) {
    if (rated) return;
    rated = true;
    for (const auto& h : stars)
        if (RateStar* s = h.Get()) s->SetSprite(s->star <= star ? activeSprite : deactiveSprite);
    const int serial = openSerial_;
    platform::Tween::DelayedCall(
        timeDelayClose,
        [this, star, serial] {
            if (star >= minStar) GameExtensions::OpenGoogleStore();
            // Closed already (a close button of the popup base) or opened again since: a second close
            // would run the hide and the popup count twice.
            if (serial == openSerial_ && !closedThisOpening_) Close();
        },
        true)
        .SetLink(this);
    OnRate.Invoke(star);
}

void RateGUI::CloseWithoutChoice() {
    // After a choice the closing is already on its way, and the choice was announced.
    if (rated) return;
    Close();
    OnRate.Invoke(0);
}

}  // namespace ZOVExtension::GUI
