/*
 * Plays a pop as two chained scale tweens: completing the grow step starts the shrink step, and
 * the shrink step alone carries finish. animTween is reassigned when the chain moves on, so it
 * refers to the newer step. With the default times a pop lasts 0.1 + 0.2 = 0.3 s.
 */
#include "ui_framework/animation/SpringAnimation.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "ui_framework/audio/AudioManager.h"

namespace ZOVExtension::Animation {

using platform::Tween;

void SpringAnimation::Play(std::function<void()> finish) {
    // Completing a running pop lets it end (and report) before this one starts from startScale.
    Stop();
    // With no audio manager the pop still runs, silently; PlaySFX itself ignores an empty sound.
    if (auto* audio = Audio::AudioManager::Ins()) audio->PlaySFX(sound);
    platform::Transform* t = transform();
    t->SetLocalScale(startScale);
    const platform::Handle<SpringAnimation> self(this);
    const platform::Handle<platform::Transform> target(t);
    animTween = Tween::Scale(t, scaleUp, timeScaleUp)
                    .SetEase(platform::Ease::InOutSine)
                    .SetUpdate(true)
                    .OnComplete([self, target, finish = std::move(finish)] {
                        SpringAnimation* me = self.Get();
                        platform::Transform* tr = target.Get();
                        // If the component or its transform is gone by now, the chain ends here
                        // and finish is not called.
                        if (!me || !tr) return;
                        // originalScale and timeScaleDown are read now, so changes made during the
                        // grow step still count.
                        me->animTween = Tween::Scale(tr, me->originalScale, me->timeScaleDown)
                                            .SetEase(platform::Ease::InOutSine)
                                            .SetUpdate(true)
                                            .OnComplete(finish);
                    });
}

void SpringAnimation::Stop() {
    animTween.Complete();
}

void SpringAnimation::OnEnable() {
    if (playOnEnable) Play({});
}

}  // namespace ZOVExtension::Animation
