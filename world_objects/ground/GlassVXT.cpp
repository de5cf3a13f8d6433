/*
 * Runs a breakable floor as a cycle: contact calls Fade, the end of its tween calls Break, and
 * Break's delayed call leads to ResetRender. isBroken is set as soon as the fade begins and
 * cleared only in ResetRender, so contacts in between do nothing. ResetRender may cut in at any
 * stage, and it kills both tweens so that no older step acts on the restored glass.
 */
#include "world_objects/ground/GlassVXT.h"

#include "characters/player/PlayerVXT.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "world_objects/ground/GroundEffects.h"
#include "world_objects/ground/RenderUltilities.h"

ZOV_REGISTER_COMPONENT(GlassVXT, "GlassVXT")
    .Field("_renderer", &GlassVXT::_renderer)
    .Field("brokenGlass", &GlassVXT::brokenGlass)
    .Field("timeFade", &GlassVXT::timeFade)
    .Field("timeRegen", &GlassVXT::timeRegen)
    .Field("breakSound", &GlassVXT::breakSound)
    .Field("shaderColorName", &GlassVXT::shaderColorName);

void GlassVXT::Start() {
    ResetRender();
    Own(PlayerVXT::OnRevive.Subscribe([this] { OnPlayerRevive(); }));
}

void GlassVXT::OnDestroy() {
    fadeTween_.Kill();
    regenTween.Kill();
}

void GlassVXT::Fade() {
    if (isBroken) return;
    isBroken = true;
    platform::Handle<platform::Renderer> r = _renderer;
    const std::string colorName = shaderColorName;
    // Stays 1 without a renderer or material; the tween runs regardless, so the glass still breaks
    // after timeFade.
    float alpha = 1.0f;
    if (platform::Renderer* renderer = r.Get(); renderer && renderer->sharedMaterial())
        alpha = renderer->sharedMaterial()->GetColor(colorName).a;
    // The renderer is looked up through its handle on every step and SetAlpha ignores null, so
    // losing it during the fade does not stop the break.
    fadeTween_ =
        platform::Tween::To([alpha] { return alpha; },
                            [r, colorName](float a) { RenderUltilities::SetAlpha(r.Get(), colorName, a); },
                            0.0f, timeFade)
            .SetEase(platform::Ease::Linear)
            .SetLink(gameObject())
            .OnComplete([this] { Break(); });
}

void GlassVXT::Break() {
    if (platform::Renderer* r = _renderer.Get()) r->gameObject()->SetActive(false);
    GroundEffects::PlaySound(breakSound);
    GroundEffects::SpawnEffect(brokenGlass, transform()->position());
    // Break is public and may be called with a return already pending; killing that one leaves a
    // single timer.
    regenTween.Kill();
    regenTween = platform::Tween::DelayedCall(
                     timeRegen, [this] { ResetRender(); }, true)
                     .SetLink(gameObject());
}

void GlassVXT::ResetRender() {
    isBroken = false;
    fadeTween_.Kill();
    regenTween.Kill();
    platform::Renderer* r = _renderer.Get();
    if (!r) return;
    r->gameObject()->SetActive(true);
    RenderUltilities::SetAlpha(r, shaderColorName, 1.0f);
}
