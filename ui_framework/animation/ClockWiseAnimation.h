#pragma once
// Rocks the object between two local Euler angles for ever (each way in `timeDo` seconds of real time),
// the shortest way round. Stop puts local Euler z back to `rootAngle`.

#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/SequenceHandle.h"
#include "ui_framework/animation/LoopingAnim.h"

namespace ZOVExtension::Animation {

class ClockWiseAnimation : public LoopingAnim {
  public:
    float timeDo = 0.5f;   // seconds per swing
    bool reverse = false;  // swap the start and end angles
    platform::Vector3 startAngle{0.0f, 0.0f, -15.0f};
    platform::Vector3 endAngle{0.0f, 0.0f, 15.0f};
    platform::Ease ease = platform::Ease::InOutSine;
    float rootAngle = 0.0f;  // local Euler z after Stop, degrees

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;
};

}  // namespace ZOVExtension::Animation
