/*
 * Sets the transform to the opposite state's scale at once, so the motion has somewhere to come
 * from, then waits delayPlay and tweens to the requested state's scale. doingTween holds the delay
 * first and the scale tween after it, so KillAnimation reaches whichever stage is current.
 */
#include "ui_framework/animation/GraphicScale.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace ZOVExtension::Animation {

using platform::Handle;
using platform::Tween;

void GraphicScale::PlayAnimation(GraphicState state, std::function<void()> finish) {
    if (!mustWait && finish) {
        finish();
        // Emptied after the early report, so the tween's completion cannot report a second time.
        finish = nullptr;
    }
    transform()->SetLocalScale(GetOpositeConfigs(state).Scale);
    const ScaleConfigs c = GetConfigs(state);
    KillAnimation();
    // The delayed call can fire after this component is gone; the handle then yields null and
    // nothing is touched.
    Handle<GraphicScale> self(this);
    doingTween = Tween::DelayedCall(
        delayPlay,
        [self, c, finish = std::move(finish)] {
            GraphicScale* me = self.Get();
            if (!me) return;
            me->doingTween = Tween::Scale(me->transform(), c.Scale, c.TimeDo)
                                 .SetEase(c.Ease)
                                 .SetUpdate(true)
                                 .OnComplete(finish);
        },
        true);
}

void GraphicScale::KillAnimation() {
    doingTween.Kill();
}

void GraphicScale::ApplyConfigs(const ScaleConfigs& c) {
    transform()->SetLocalScale(c.Scale);
}

}  // namespace ZOVExtension::Animation
