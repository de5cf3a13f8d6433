#pragma once
// The screen animator: plays every collected part towards one state and reports once, when the last part
// it waits for has finished (at once when nothing plays). Runs on real time.

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "ui_framework/animation/BaseGraphicAnim.h"
#include "ui_framework/animation/GraphicState.h"

namespace ZOVExtension::Animation {

class GUIAnim : public platform::Component {
  public:
    bool animatingInteractable = true;  // false: the screen ignores touches while it animates
    bool skipOpenAnim = false;
    bool skipCloseAnim = false;

    void PlayAnim(GraphicState state, std::function<void()> finish);
    bool NeedPlayAnim(GraphicState state);
    platform::CanvasGroup* group() const { return group_.Get(); }
    // The parts, collected once: on this object and its active descendants, in hierarchy order.
    const std::vector<platform::Handle<BaseGraphicAnim>>& anims();

  protected:
    void Awake() override { Collect(); }

  private:
    void Collect();
    bool collected_ = false;
    std::vector<platform::Handle<BaseGraphicAnim>> anims_;
    bool animating_ = false;  // a played (not skipped) PlayAnim has not reported yet
    int runs_ = 0;            // tells the latest played PlayAnim from older, killed ones
    platform::Handle<platform::CanvasGroup> group_;
};

}  // namespace ZOVExtension::Animation
