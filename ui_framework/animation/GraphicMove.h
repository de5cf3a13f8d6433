#pragma once
// Moves the anchored position of the rectangle on its object, after `delayPlay` seconds of real time.

#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/animation/BaseGraphicAnim.h"

namespace ZOVExtension::Animation {

class GraphicMove : public GraphicAnim<MoveConfigs> {
  public:
    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override;
    void ApplyConfigs(const MoveConfigs& c) override;

  protected:
    void Awake() override { Target(); }

  private:
    platform::RectTransform* Target();
    platform::Handle<platform::RectTransform> target;
    platform::TweenHandle moveTween;
};

}  // namespace ZOVExtension::Animation
