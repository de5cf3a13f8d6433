#pragma once
// A show/hide part: plays towards a state and reports once through `finish` (which may be empty). A new
// PlayAnimation or KillAnimation ends the running tween without a report.

#include <functional>

#include "platform/core/Component.h"
#include "ui_framework/animation/GraphicAnimConfigs.h"
#include "ui_framework/animation/GraphicState.h"

namespace ZOVExtension::Animation {

class BaseGraphicAnim : public platform::Component {
  public:
    bool ControlByGUIAnim = true;  // the screen animator plays this part
    bool mustWait = true;          // only the scale part honours it

    virtual void PlayAnimation(GraphicState state, std::function<void()> finish) = 0;
    virtual void KillAnimation() = 0;
    virtual void SetState(GraphicState state) = 0;
};

template <class T>
class GraphicAnim : public BaseGraphicAnim {
  public:
    float delayPlay = 0.0f;  // seconds of real time before the tween starts (move and scale)
    T visibleConfigs;
    T hiddenConfigs;

    const T& GetConfigs(GraphicState state) const {
        return state == GraphicState::Visible ? visibleConfigs : hiddenConfigs;
    }
    const T& GetOpositeConfigs(GraphicState state) const {
        return state == GraphicState::Visible ? hiddenConfigs : visibleConfigs;
    }
    void SetState(GraphicState state) override { ApplyConfigs(GetConfigs(state)); }
    virtual void ApplyConfigs(const T& configs) = 0;
};

}  // namespace ZOVExtension::Animation
