/*
 * Plays the box's opening as two timed steps, a wait and then a shrink, that share one tween
 * handle. Killing that handle stops whichever step is running, and a kill during the wait also
 * means finish is not called.
 */
#include "screens/shop/BlindBoxAnimatorVXT.h"

#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(BlindBoxAnimatorVXT, "BlindBoxAnimatorVXT")
    .Field("animator", &BlindBoxAnimatorVXT::animator)
    .Field("timeOpen", &BlindBoxAnimatorVXT::timeOpen)
    .Field("timeDisapear", &BlindBoxAnimatorVXT::timeDisapear);

void BlindBoxAnimatorVXT::Open(std::function<void()> finish) {
    tween.Kill();
    // An earlier opening leaves the box at scale 0, where the animation could not be seen.
    transform()->SetLocalScale(platform::Vector3::One());
    if (platform::Animator* a = animator.Get()) a->SetTrigger(kOpenTrigger);
    tween = platform::Tween::DelayedCall(
                timeOpen,
                [this, finish = std::move(finish)] {
                    tween = platform::Tween::Scale(transform(), 0.0f, timeDisapear)
                                .SetEase(platform::Ease::InBack)
                                .SetUpdate(true)
                                .SetLink(this);
                    // With the default times this runs at 1.0 s and the box is gone at 1.3 s. The
                    // handle already holds the shrink, so a Close made from finish can stop it.
                    if (finish) finish();
                },
                true)
                .SetLink(this);
}

void BlindBoxAnimatorVXT::Close() {
    tween.Kill();
    transform()->SetLocalScale(platform::Vector3::One());
    if (platform::Animator* a = animator.Get()) a->SetTrigger(kCloseTrigger);
}
