/*
 * Wires the defeat screen's two buttons to its two exits: replay closes at once and hands over to
 * the gameplay manager, while skip closes from the ad's callback.
 */
#include "screens/popups/RipGUIVXT.h"

#include "play_flow/managers/GameplayManagerVXT.h"
#include "publisher/ads/AdManager.h"

ZOV_REGISTER_COMPONENT(RipGUIVXT, "RipGUIVXT")
    .Field("closeButtons", &RipGUIVXT::closeButtons)
    .Field("replayButton", &RipGUIVXT::replayButton)
    .Field("skipButton", &RipGUIVXT::skipButton);

void RipGUIVXT::SetUp() {
    BasePauseGUI::SetUp();
    if (platform::Button* b = replayButton.Get()) b->onClick.AddListener(this, [this] { Replay(); });
    if (platform::Button* b = skipButton.Get()) b->onClick.AddListener(this, [this] { Skip(); });
}

void RipGUIVXT::Replay() {
    Close();
    if (GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins()) gameplay->Replay();
}

void RipGUIVXT::Skip() {
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    // Without an ad manager the click does nothing and the screen stays open for a replay.
    if (!ads) return;
    // The callback may outlive the screen, so it holds a handle that it checks.
    platform::Handle<RipGUIVXT> self(this);
    ads->ShowRewardedVideo(kSkipPlacement, [self](bool earned) {
        if (RipGUIVXT* me = self.Get(); me && earned) me->Close();
    });
}
