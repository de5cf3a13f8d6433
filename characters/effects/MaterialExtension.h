#pragma once
// Switching materials between the opaque and the transparent drawing modes, and their alpha and colour.
// The forms for a renderer act on every material of the renderer (its own copies).

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

class MaterialExtension {
  public:
    static void SetOpaque(platform::Material& material);
    static void SetTransparent(platform::Material& material);
    static void SetAlpha(platform::Material& material, float alpha);
    static void SetColor(platform::Material& material, platform::Color color);

    static void SetOpaque(platform::Renderer& renderer);
    static void SetTransparent(platform::Renderer& renderer);
    static void SetAlpha(platform::Renderer& renderer, float alpha);
    static void SetColor(platform::Renderer& renderer, platform::Color color);
};
