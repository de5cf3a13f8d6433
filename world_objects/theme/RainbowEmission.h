#pragma once
// A sign that glows through every hue: each frame its emission colour is the hue of game time x speed (so
// one full circle a second at speed 1, standing still while the game is paused), at `saturation` and
// `value`, times `intensity`. The colour goes into the renderer's own property block, so the material
// asset (shared with other renderers) is never changed; the block is reused every frame.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Renderer.h"

class RainbowEmission : public platform::RegisteredComponent<RainbowEmission> {
  public:
    float speed = 1.0f;  // hue circles per second of game time
    float intensity = 1.5f;
    float saturation = 1.0f;
    float value = 1.0f;

    // The colour it shows at a game time.
    platform::Color ColorAt(float gameSeconds) const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    platform::Handle<platform::Renderer> renderer_;
    platform::MaterialPropertyBlock block_;
    int emissionId_ = 0;
};
