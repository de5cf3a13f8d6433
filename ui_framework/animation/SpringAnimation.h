#pragma once
// A one-shot pop with a sound: from `startScale` up to `scaleUp` in `timeScaleUp`, then to
// `originalScale` in `timeScaleDown` (seconds of real time, in-out sine); finish comes after the second
// step. Stop completes the running step: a grow step completed this way still shrinks.

#include <functional>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "ui_framework/animation/LoopingAnim.h"

namespace ZOVExtension::Animation {

class SpringAnimation : public SingleAnimation {
  public:
    bool playOnEnable = false;
    float timeScaleUp = 0.1f;
    float timeScaleDown = 0.2f;
    platform::Vector3 startScale{1.0f, 1.0f, 1.0f};
    platform::Vector3 scaleUp{1.2f, 1.2f, 1.2f};
    platform::Vector3 originalScale{1.0f, 1.0f, 1.0f};
    std::shared_ptr<platform::AudioClip> sound;  // none: silent
    platform::TweenHandle animTween;             // the step that runs

    void Play(std::function<void()> finish) override;
    void Stop() override;

  protected:
    void OnEnable() override;
};

}  // namespace ZOVExtension::Animation
