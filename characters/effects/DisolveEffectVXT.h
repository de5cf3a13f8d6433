#pragma once
// One renderer of a skin model that switches between its default, dissolve and hologram materials and
// animates the dissolve material's "_DisolveValue".

#include <memory>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

class DisolveEffectVXT : public platform::RegisteredComponent<DisolveEffectVXT> {
  public:
    static constexpr const char* kDisolveValue = "_DisolveValue";

    platform::Handle<platform::Renderer> _renderer;
    std::shared_ptr<platform::Material> hologramMaterial;
    std::shared_ptr<platform::Material> defaultMaterial;
    std::shared_ptr<platform::Material> disolveMaterial;
    platform::Handle<platform::ParticleSystem> particle;

    void ResetDefault();
    void ResetMaterials(std::shared_ptr<platform::Material> defaultMat,
                        std::shared_ptr<platform::Material> dissolveMat);
    // Dissolve from 0.3 to 1 over time; only while the object is active in the scene.
    void Disolve(float time);
    // Back from 1 to 0 over time, then the default material; only while active.
    void Recover(float time);
    void SetHologram();
    void SetValue(float value);

    // The renderer on the same object, found on first use, so an effect driven before its first frame
    // still reaches it.
    platform::Renderer* GetRenderer();

  protected:
    void Awake() override;

  private:
    void SetMaterial(const std::shared_ptr<platform::Material>& material);
    platform::Routine IEAnimate(float from, float to, float time, bool thenDefault);
};
