#pragma once
// Alpha of a named colour on materials. The renderer form works on the renderer's own material copies
// (Renderer::materials()), so the shared material assets are never changed.

#include <string_view>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

class RenderUltilities {
  public:
    // Every material of the renderer (its own copies); nothing without a renderer.
    static void SetAlpha(platform::Renderer* renderer, std::string_view colorName, float alpha);
    // Replaces the alpha of the named colour, keeping red, green and blue.
    static void SetAlpha(platform::Material* material, std::string_view colorName, float alpha);
};
