#pragma once
// Fades the canvas group on its object. Starts at once (no delay).

#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/CanvasGroup.h"
#include "ui_framework/animation/BaseGraphicAnim.h"

namespace ZOVExtension::Animation {

class GraphicFade : public GraphicAnim<GraphicFadeConfig> {
  public:
    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override;
    void ApplyConfigs(const GraphicFadeConfig& c) override;

  protected:
    void Awake() override { Group(); }

  private:
    platform::CanvasGroup* Group();
    platform::Handle<platform::CanvasGroup> group;
    platform::TweenHandle doingTween;
};

}  // namespace ZOVExtension::Animation
