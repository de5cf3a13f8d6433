/*
 * Swaps one renderer between shared materials and animates the dissolve value in a coroutine.
 * Starting a dissolve or a recovery, showing the hologram and resetting to default each stop the
 * running coroutine first, so two animations never write the value at once. IEAnimate does the
 * timing for both directions.
 */
#include "characters/effects/DisolveEffectVXT.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

ZOV_REGISTER_COMPONENT(DisolveEffectVXT, "DisolveEffectVXT")
    .Field("_renderer", &DisolveEffectVXT::_renderer)
    .Field("hologramMaterial", &DisolveEffectVXT::hologramMaterial)
    .Field("defaultMaterial", &DisolveEffectVXT::defaultMaterial)
    .Field("disolveMaterial", &DisolveEffectVXT::disolveMaterial)
    .Field("particle", &DisolveEffectVXT::particle);

platform::Renderer* DisolveEffectVXT::GetRenderer() {
    if (!_renderer) _renderer = GetComponent<platform::Renderer>();
    return _renderer.Get();
}

// At creation rather than at the first frame: a dissolve started in between is not undone by a late reset.
void DisolveEffectVXT::Awake() {
    GetRenderer();
    ResetDefault();
}

void DisolveEffectVXT::SetMaterial(const std::shared_ptr<platform::Material>& material) {
    // An unset material leaves the renderer as it is rather than drawing it with none.
    if (!material) return;
    if (auto* r = GetRenderer()) r->SetSharedMaterial(material);
}

void DisolveEffectVXT::ResetDefault() {
    StopAllCoroutines();
    SetMaterial(defaultMaterial);
}

// The new default is shown at once and any animation ends. With a null default the renderer keeps
// the material it has.
void DisolveEffectVXT::ResetMaterials(std::shared_ptr<platform::Material> defaultMat,
                                      std::shared_ptr<platform::Material> dissolveMat) {
    defaultMaterial = std::move(defaultMat);
    disolveMaterial = std::move(dissolveMat);
    ResetDefault();
}

void DisolveEffectVXT::Disolve(float time) {
    // Leaves before touching anything, so an inactive object keeps both its material and any
    // stored state.
    if (!gameObject()->activeInHierarchy()) return;
    if (auto* p = particle.Get()) p->Play();
    // A recovery left running would put the default material back at its end, in the middle of
    // this dissolve.
    StopAllCoroutines();
    SetMaterial(disolveMaterial);
    StartCoroutine(IEAnimate(0.3f, 1.0f, time, false));
}

void DisolveEffectVXT::Recover(float time) {
    if (!gameObject()->activeInHierarchy()) return;
    StopAllCoroutines();
    SetMaterial(disolveMaterial);
    StartCoroutine(IEAnimate(1.0f, 0.0f, time, true));
}

void DisolveEffectVXT::SetHologram() {
    StopAllCoroutines();
    SetMaterial(hologramMaterial);
}

void DisolveEffectVXT::SetValue(float value) {
    if (auto* r = GetRenderer()) r->material()->SetFloat(kDisolveValue, value);
}

platform::Routine DisolveEffectVXT::IEAnimate(float from, float to, float time, bool thenDefault) {
    float elapsed = 0.0f;
    // A time of zero or less skips the loop, which also avoids the division, and goes straight to
    // the end value.
    while (elapsed < time) {
        // Linear in elapsed time: Disolve(2) after one second gives 0.3 + 0.5 * 0.7 = 0.65.
        SetValue(from + platform::Mathf::Clamp01(elapsed / time) * (to - from));
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame();
    }
    // The loop's last write still falls short of the end, so the exact value is set here.
    SetValue(to);
    if (thenDefault) SetMaterial(defaultMaterial);
}
