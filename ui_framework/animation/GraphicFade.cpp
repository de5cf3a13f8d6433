#include "ui_framework/animation/GraphicFade.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace ZOVExtension::Animation {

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
    g->SetAlpha(GetOpositeConfigs(state).Alpha);
    const GraphicFadeConfig& c = GetConfigs(state);
    doingTween =
        Tween::Fade(g, c.Alpha, c.TimeDo).SetEase(c.Ease).SetUpdate(true).OnComplete(std::move(finish));
}

void GraphicFade::KillAnimation() {
    doingTween.Kill();
}

void GraphicFade::ApplyConfigs(const GraphicFadeConfig& c) {
    if (auto* g = Group()) g->SetAlpha(c.Alpha);
}

}  // namespace ZOVExtension::Animation
