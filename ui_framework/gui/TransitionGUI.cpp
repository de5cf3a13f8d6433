/*
 * Runs a transition as one coroutine. ShowTransition cancels the previous run, starts IETransition
 * and hands back the settings; a callback is read only when its stage is reached, so the caller
 * can fill them after the call. With the default times a run takes 0.5 + 0.25 + 0.5 = 1.25
 * seconds.
 */
#include "ui_framework/gui/TransitionGUI.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WaitForTween.h"

namespace ZOVExtension::GUI {

void TransitionGUI::Start() {
    if (platform::Image* c = curtain.Get()) c->gameObject()->SetActive(false);
}

TransitionSettings& TransitionGUI::ShowTransition() {
    routine_.Stop();
    // The tween is held apart from the routine; left running, it would keep changing the alpha
    // against the new fade.
    fade_.Kill();
    routine_ = StartCoroutine(IETransition());
    return settings;
}

void TransitionGUI::Run(std::function<void()>& callback) {
    // Taken out first, so a callback may set the next transition's callback.
    if (auto fn = std::exchange(callback, nullptr)) fn();
}

void TransitionGUI::Fade(float to, float duration) {
    platform::Image* c = curtain.Get();
    if (!c) return;
    fade_ =
        platform::Tween::Fade(c, to, duration).SetEase(platform::Ease::InOutSine).SetUpdate(true).SetLink(c);
}

platform::Routine TransitionGUI::IETransition() {
    platform::Image* c = curtain.Get();
    if (!c) co_return;
    c->raycastTarget = true;  // blocks touches while it comes down
    isShowing_ = true;
    c->gameObject()->SetActive(true);
    platform::Color colour = c->color();
    colour.a = 0.0f;
    c->SetColor(colour);
    Fade(1.0f, timeOpen);
    co_await platform::WaitForTween(fade_);

    Run(settings.onOpenComplete);
    co_await platform::WaitForSecondsRealtime(timeWait);

    Run(settings.onClose);
    // Touches pass again as soon as the curtain starts to lift. The handle is read anew after each
    // wait because the image may have been destroyed meanwhile.
    if (platform::Image* c2 = curtain.Get()) c2->raycastTarget = false;
    Fade(0.0f, timeClose);
    co_await platform::WaitForTween(fade_);

    if (platform::Image* c3 = curtain.Get()) c3->gameObject()->SetActive(false);
    // Cleared before onFinished runs, so that callback already sees IsShowing() as false.
    isShowing_ = false;
    Run(settings.onFinished);
}

}  // namespace ZOVExtension::GUI
