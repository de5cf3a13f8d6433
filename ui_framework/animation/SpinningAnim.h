#pragma once
// Spins about the chosen local axes for ever, one full turn per axis every `timeDo` seconds (real time
// with `alwayUpdate`, else game time). Stop puts the rotation the object had at creation back.

#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "ui_framework/animation/LoopingAnim.h"

namespace ZOVExtension::Animation {

class SpinningAnim : public LoopingAnim {
  public:
    bool spinX = false;
    bool spinY = false;
    bool spinZ = false;
    bool reverseX = false;  // -360 instead of +360 on that axis
    bool reverseY = false;
    bool reverseZ = false;
    bool alwayUpdate = true;
    float timeDo = 5.0f;  // seconds per turn

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;

  protected:
    void Awake() override;

  private:
    platform::Vector3 restRotation;  // local Euler angles at creation
    platform::TweenHandle spin;
};

}  // namespace ZOVExtension::Animation
