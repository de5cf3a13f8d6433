/*
 * Runs the countdown of an offer popup and brings its buttons and its timeout to the virtual
 * Accept and Deny. Open starts the one tween that progressTween holds, and each exit kills it
 * first, so a decision already taken is not followed by a timeout. Callbacks hold a handle to the
 * popup, not a bare pointer.
 */
#include "screens/popups/SaveGameGUIVXT.h"

#include "platform/tween/Tween.h"
#include "publisher/ads/AdManager.h"
#include "screens/popups/RipGUIVXT.h"
#include "ui_framework/gui/GUIController.h"

void SaveGameGUIVXT::SetUp() {
    BasePauseGUI::SetUp();
    if (platform::Button* b = acceptButton.Get())
        b->onClick.AddListener(this, [this] { OnClickReviveButton(); });
    if (platform::Button* b = noThanksButton.Get())
        b->onClick.AddListener(this, [this] { OnClickNoThanksButton(); });
}

void SaveGameGUIVXT::Open() {
    BasePauseGUI::Open();
    // A second Open without a Close between them would otherwise leave the earlier countdown
    // running towards its own deny.
    progressTween.Kill();
    platform::Handle<SaveGameGUIVXT> self(this);
    auto deny = [self] {
        if (SaveGameGUIVXT* me = self.Get()) me->Deny();
    };
    // Real time: the popup holds game time at 0.
    if (platform::Image* image = progressImage.Get()) {
        image->SetFillAmount(1.0f);
        // With timeWait at 10 the bar loses 0.1 a second, so it stands at 0.7 after 3 seconds.
        progressTween = platform::Tween::FillAmount(image, 0.0f, timeWait)
                            .SetEase(platform::Ease::Linear)
                            .SetUpdate(true)
                            .SetLink(this)
                            .OnComplete(deny);
    } else {
        // Without a bar image the time limit still holds, just unseen.
        progressTween = platform::Tween::DelayedCall(timeWait, deny, true).SetLink(this);
    }
}

void SaveGameGUIVXT::Close() {
    progressTween.Kill();
    BasePauseGUI::Close();
}

void SaveGameGUIVXT::OnClickReviveButton() {
    // Stopped before the ad is asked for, so the offer can't time out while the ad plays.
    progressTween.Kill();
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!ads) return;
    // The ad ends frames later: the popup may be gone by then.
    platform::Handle<SaveGameGUIVXT> self(this);
    ads->ShowRewardedVideo(AdsPlacement(), [self](bool earned) {
        SaveGameGUIVXT* me = self.Get();
        if (!me || !earned) return;
        me->Accept();
        // GiftGUIVXT and ReviveGUIVXT close inside Accept already, so Close has to bear a second
        // call.
        me->Close();
    });
}

void SaveGameGUIVXT::OnClickNoThanksButton() {
    progressTween.Kill();
    Deny();
}

void SaveGameGUIVXT::Deny() {
    progressTween.Kill();
    Close();
    ZOVExtension::GUI::GUIController::Ins()->Open<RipGUIVXT>();
}

// The bar looks full afterwards but no longer counts down; Open is what starts it again.
void SaveGameGUIVXT::KillProgress() {
    progressTween.Kill();
    if (platform::Image* image = progressImage.Get()) image->SetFillAmount(1.0f);
}
