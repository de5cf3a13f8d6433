/*
 * Drives a light's enabled flag and intensity, either at once or through a tween. SetState and
 * FadeTo both kill whatever runs under the shared tween id before acting, so the latest change
 * decides the final state.
 */
#include "world_objects/toggler/LightTogglerVXT.h"

#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(LightTogglerVXT, "LightTogglerVXT")
    .Field("_light", &LightTogglerVXT::_light)
    .Field("intensity", &LightTogglerVXT::intensity)
    .Field("timeDo", &LightTogglerVXT::timeDo)
    .Field("ease", &LightTogglerVXT::ease);

void LightTogglerVXT::SetState(bool isOpen) {
    // A fade left running would overwrite the intensity set below on its next step.
    platform::Tween::Kill(TweenId());
    platform::Light* light = _light.Get();
    if (!light) return;
    light->SetEnabled(isOpen);
    light->intensity = isOpen ? intensity : 0.0f;
}

platform::TweenHandle LightTogglerVXT::FadeTo(float target) {
    // Two fades at once would fight over the intensity and the slower one would set the end state, so a
    // new change kills the running one (which then never reports).
    platform::Tween::Kill(TweenId());
    platform::Handle<platform::Light> h = _light;
    // Starts from the present intensity, so turning round in mid-fade makes no jump: a close at
    // 0.4 runs from 0.4 to 0, still over the full timeDo.
    return platform::Tween::To([h] { return h ? h->intensity : 0.0f; },
                               [h](float v) {
                                   if (platform::Light* l = h.Get()) l->intensity = v;
                               },
                               target, timeDo, h.Get())
        .SetEase(ease)
        .SetId(TweenId());
}

void LightTogglerVXT::Open(std::function<void()> finish) {
    platform::Light* light = _light.Get();
    // With no light there is no fade to wait for, so the caller is released at once.
    if (!light) {
        Report(finish);
        return;
    }
    // Enabled before the fade, or the rise in intensity would not be seen.
    light->SetEnabled(true);
    FadeTo(intensity).OnComplete([finish = std::move(finish)] { Report(finish); });
}

void LightTogglerVXT::Close(std::function<void()> finish) {
    if (!_light) {
        Report(finish);
        return;
    }
    FadeTo(0.0f).OnComplete([h = _light, finish = std::move(finish)] {
        // Switched off only on completion, so the fade-out stays visible and an Open that kills it
        // does not find its light disabled later.
        if (platform::Light* l = h.Get()) l->SetEnabled(false);
        Report(finish);
    });
}

void LightTogglerVXT::OnDestroy() {
    platform::Tween::Kill(TweenId());
}
