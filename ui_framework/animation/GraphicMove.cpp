/*
 * Jumps to the opposite state's position, waits, then tweens to the requested one.
 */
#include "ui_framework/animation/GraphicMove.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace ZOVExtension::Animation {

using platform::Handle;
using platform::Tween;

// The lookup is kept once it succeeds and tried again while it has found nothing, so callers need
// not wait for Awake.
platform::RectTransform* GraphicMove::Target() {
    if (!target) target = GetComponent<platform::RectTransform>();
    return target.Get();
}

void GraphicMove::PlayAnimation(GraphicState state, std::function<void()> finish) {
    KillAnimation();
    platform::RectTransform* rt = Target();
    if (!rt) {  // not supported; report anyway so the screen is not held open
        if (finish) finish();
        return;
    }
    rt->SetAnchoredPosition(GetOpositeConfigs(state).AnchorPosition);
    // Copied, because the delayed call reads it after this method has returned.
    const MoveConfigs c = GetConfigs(state);
    Handle<GraphicMove> self(this);
    // The handle holds first the delay and then the move that replaces it, so KillAnimation can
    // end either stage.
    moveTween = Tween::DelayedCall(
        delayPlay,
        [self, c, finish = std::move(finish)] {
            GraphicMove* me = self.Get();
            if (!me || !me->Target()) return;
            me->moveTween = Tween::AnchorPos(me->Target(), c.AnchorPosition, c.TimeDo)
                                .SetEase(c.Ease)
                                .SetUpdate(true)
                                .OnComplete(finish);
        },
        true);
}

void GraphicMove::KillAnimation() {
    moveTween.Kill();
}

void GraphicMove::ApplyConfigs(const MoveConfigs& c) {
    if (auto* rt = Target()) rt->SetAnchoredPosition(c.AnchorPosition);
}

}  // namespace ZOVExtension::Animation
