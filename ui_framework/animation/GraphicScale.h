#pragma once
// Scales its own transform, after `delayPlay` seconds of real time. With mustWait clear it reports at
// once, at the start of PlayAnimation, and the screen does not wait for it.

#include "platform/tween/TweenHandle.h"
#include "ui_framework/animation/BaseGraphicAnim.h"

namespace ZOVExtension::Animation {

class GraphicScale : public GraphicAnim<ScaleConfigs> {
  public:
    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override;
    void ApplyConfigs(const ScaleConfigs& c) override;

  private:
    platform::TweenHandle doingTween;
};

}  // namespace ZOVExtension::Animation
