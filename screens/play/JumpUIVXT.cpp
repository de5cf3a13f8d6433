/*
 * Turns two player events into HUD feedback: a changed jump count rewrites the counter, and a jump
 * restarts the reload ring. Start hides both until an event shows them. The ring's tween is kept
 * in reloadTween_ so that the next jump can stop it.
 */
#include "screens/play/JumpUIVXT.h"

#include "characters/player/PlayerVXT.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "screens/play/PlayGUIVXT.h"

ZOV_REGISTER_COMPONENT(JumpUIVXT, "JumpUIVXT")
    .Field("jumpText", &JumpUIVXT::jumpText)
    .Field("reloadImage", &JumpUIVXT::reloadImage)
    .Field("reloadTime", &JumpUIVXT::reloadTime);

void JumpUIVXT::Start() {
    if (platform::Image* image = reloadImage.Get()) image->gameObject()->SetActive(false);
    if (platform::Text* text = jumpText.Get()) text->gameObject()->SetActive(false);
    Own(PlayerVXT::OnUpdateJumpCount.Subscribe([this](int count) { OnChangeJumpCount(count); }));
    Own(PlayerVXT::OnJump.Subscribe([this] { OnJump(); }));
}

void JumpUIVXT::OnChangeJumpCount(int jumpCount) {
    platform::Text* text = jumpText.Get();
    if (!text) return;
    const PlayerVXT* player = PlayGUIVXT::Player();
    // Without a player the maximum counts as 1, which hides the counter. With a maximum of 2 and a
    // count of 1 the text is "x1".
    const int maxJumps = player ? player->maxJumpCount() : 1;
    text->SetText(platform::Format("x{0}", maxJumps - jumpCount));
    text->gameObject()->SetActive(maxJumps > 1);
}

void JumpUIVXT::Reload() {
    platform::Image* image = reloadImage.Get();
    if (!image) return;
    // A second jump inside the reload: the first ring's tween would otherwise finish early and hide the
    // ring (and clear isReloading) while the new reload still runs.
    reloadTween_.Kill();
    isReloading = true;
    // The tween is given only an end value, so the ring has to be full before it starts.
    image->SetFillAmount(1.0f);
    image->gameObject()->SetActive(true);
    // The completion callback holds a handle instead of this, so it can tell that the component is
    // gone and do nothing.
    platform::Handle<JumpUIVXT> self(this);
    reloadTween_ = platform::Tween::FillAmount(image, 0.0f, reloadTime)
                       .SetEase(platform::Ease::Linear)
                       .SetLink(this)
                       .OnComplete([self] {
                           JumpUIVXT* me = self.Get();
                           if (!me) return;
                           me->isReloading = false;
                           if (platform::Image* ring = me->reloadImage.Get())
                               ring->gameObject()->SetActive(false);
                       });
}
