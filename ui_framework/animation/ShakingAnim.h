#pragma once
// An endless position shake around the rest position (the local position at creation), on game time.
// Play again replaces the running shake, so Stop always brings the object back to rest.

#include "platform/tween/TweenHandle.h"
#include "ui_framework/animation/LoopingAnim.h"

namespace ZOVExtension::Animation {

class ShakingAnim : public LoopingAnim {
  public:
    float timeDo = 0.5f;
    float strength = 1.0f;

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;

  protected:
    void Awake() override;

  private:
    platform::Vector3 rest;
    platform::TweenHandle shake;
};

}  // namespace ZOVExtension::Animation
