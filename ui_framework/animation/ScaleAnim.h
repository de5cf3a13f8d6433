#pragma once
// Pulses the local scale for ever: to `targetScale` in `time`, back to `originalScale` in `time2`
// (seconds of real time, in-out sine). Stop puts `originalScale` back. The pulse stops while the object is
// disabled and starts again from `originalScale` when it is enabled.

#include "platform/math/Vector3.h"
#include "platform/tween/SequenceHandle.h"
#include "ui_framework/animation/LoopingAnim.h"

namespace ZOVExtension::Animation {

class ScaleAnim : public LoopingAnim {
  public:
    platform::Vector3 originalScale{1.0f, 1.0f, 1.0f};
    platform::Vector3 targetScale{0.9f, 0.9f, 0.9f};
    float time = 0.5f;
    float time2 = 0.5f;

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;
};

}  // namespace ZOVExtension::Animation
