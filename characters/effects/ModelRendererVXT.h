#pragma once
// Switches a model's renderers between opaque and transparent and flickers their alpha.

#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/render/Renderer.h"

class ModelRendererVXT : public platform::RegisteredComponent<ModelRendererVXT> {
  public:
    std::vector<platform::Handle<platform::Renderer>> renderers;
    float startAlpha = 1.0f;
    float endAlpha = 0.0f;
    float timeDo = 0.25f;  // seconds of one fade

    void SetOpaque();
    void SetTransparent();
    void SetAlpha(float alpha);
    // Fades back and forth for as many whole fades as fit in time, then opaque again.
    void DoFlicker(float time);

  protected:
    void OnEnable() override { SetOpaque(); }

  private:
    platform::Routine IEFlicker(int cycles);
    platform::Routine IEFade(float from, float to, float duration);
};
