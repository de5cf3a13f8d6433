/*
 * Applies a drawing mode or an alpha to each live renderer in a list, and builds a timed flicker
 * from these. DoFlicker turns a duration into a count of fades and starts IEFlicker, which goes
 * transparent, awaits one IEFade after another and ends opaque.
 */
#include "characters/effects/ModelRendererVXT.h"

#include <cmath>

#include "characters/effects/MaterialExtension.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

ZOV_REGISTER_COMPONENT(ModelRendererVXT, "ModelRendererVXT")
    .Field("renderers", &ModelRendererVXT::renderers)
    .Field("startAlpha", &ModelRendererVXT::startAlpha)
    .Field("endAlpha", &ModelRendererVXT::endAlpha)
    .Field("timeDo", &ModelRendererVXT::timeDo);

void ModelRendererVXT::SetOpaque() {
    for (auto& h : renderers)
        if (auto* r = h.Get()) MaterialExtension::SetOpaque(*r);
}

void ModelRendererVXT::SetTransparent() {
    for (auto& h : renderers)
        if (auto* r = h.Get()) MaterialExtension::SetTransparent(*r);
}

void ModelRendererVXT::SetAlpha(float alpha) {
    for (auto& h : renderers)
        if (auto* r = h.Get()) MaterialExtension::SetAlpha(*r, alpha);
}

void ModelRendererVXT::DoFlicker(float time) {
    // A flicker still running would write alpha in the same frames and turn the renderers opaque
    // midway through the new one.
    StopAllCoroutines();
    // A fade length of zero (or less) fits no whole fade; it must not turn into an endless count.
    const float cycles = timeDo > 0.0f ? std::floor(time / timeDo) : 0.0f;
    // With timeDo 0.25, a time of 1.1 gives 4 fades. NaN, negative and huge counts become 0, as
    // casting a float outside the int range is undefined.
    StartCoroutine(IEFlicker(cycles > 0.0f && cycles < 1e6f ? static_cast<int>(cycles) : 0));
}

platform::Routine ModelRendererVXT::IEFlicker(int cycles) {
    platform::Log::Debug(platform::Format("Do flicker in {}s", timeDo * static_cast<float>(cycles)));
    SetTransparent();
    for (int i = 0; i < cycles; ++i) {
        if (i % 2 == 0)
            co_await IEFade(startAlpha, endAlpha, timeDo);
        else
            co_await IEFade(endAlpha, startAlpha, timeDo);
    }
    SetOpaque();
}

platform::Routine ModelRendererVXT::IEFade(float from, float to, float duration) {
    float t = 0.0f;
    while (t < duration) {
        t += platform::Time::deltaTime();
        // The last step can overshoot duration; the clamp lands it on the end alpha.
        SetAlpha(from + (to - from) * platform::Mathf::Clamp01(t / duration));
        co_await platform::NextFrame();
    }
}
