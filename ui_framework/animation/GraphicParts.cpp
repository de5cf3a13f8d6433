/*
 * Plays fade, move and scale parts from the opposite state's settings to those of the requested
 * state. Move and scale first wait through a delayed call, while the fade starts its tween
 * directly. Each part keeps its current stage in one handle, which KillAnimation ends. GUIAnim
 * counts the reports made through `finish`, so each part may report only once per play.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "ui_framework/animation/GraphicFade.h"
#include "ui_framework/animation/GraphicMove.h"
#include "ui_framework/animation/GraphicScale.h"

namespace ZOVExtension::Animation {

using platform::Handle;
using platform::Tween;

platform::CanvasGroup* GraphicFade::Group() {
    if (!group) group = GetComponent<platform::CanvasGroup>();
    return group.Get();
}

void GraphicFade::PlayAnimation(GraphicState state, std::function<void()> finish) {
    // A tween still running from the other direction must not report late.
    KillAnimation();
    platform::CanvasGroup* g = Group();
    if (!g) {  // not supported; report anyway so the screen is not held open
        if (finish) finish();
        return;
    }
    // Going to Visible with a hidden alpha of 0 and a visible alpha of 1, the group jumps to 0
    // here and then fades up to 1.
    g->SetAlpha(GetOpositeConfigs(state).Alpha);
    const GraphicFadeConfig& c = GetConfigs(state);
    doingTween =
        Tween::Fade(g, c.Alpha, c.TimeDo).SetEase(c.Ease).SetUpdate(true).OnComplete(std::move(finish));
}

void GraphicFade::KillAnimation() {
    doingTween.Kill();
}

// Reached through SetState, for example when GUIAnim skips an animation and wants the end state at
// once.
void GraphicFade::ApplyConfigs(const GraphicFadeConfig& c) {
    if (auto* g = Group()) g->SetAlpha(c.Alpha);
}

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
    const MoveConfigs c = GetConfigs(state);
    // The component may be destroyed during the delay, so the call holds a handle and checks it
    // instead of capturing `this`.
    Handle<GraphicMove> self(this);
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

void GraphicScale::PlayAnimation(GraphicState state, std::function<void()> finish) {
    // A part that need not be waited for reports now. Clearing `finish` keeps the tween's end from
    // reporting again: with three parts, a double report would bring GUIAnim's count to zero while
    // another part is still playing.
    if (!mustWait && finish) {
        finish();
        finish = nullptr;
    }
    transform()->SetLocalScale(GetOpositeConfigs(state).Scale);
    const ScaleConfigs c = GetConfigs(state);
    // This has to come before doingTween is assigned below; afterwards the older tween could no
    // longer be reached through it.
    KillAnimation();
    Handle<GraphicScale> self(this);
    // The delay sits in doingTween until the scale tween takes its place, so a kill during the
    // delay also prevents the scaling.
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
