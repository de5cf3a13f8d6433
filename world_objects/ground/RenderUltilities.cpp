/*
 * Overwrites the alpha of one named colour; the renderer form passes each of its materials to the
 * material form, and both ignore null.
 */
#include "world_objects/ground/RenderUltilities.h"

void RenderUltilities::SetAlpha(platform::Renderer* renderer, std::string_view colorName, float alpha) {
    if (!renderer) return;
    for (platform::Material* m : renderer->materials()) SetAlpha(m, colorName, alpha);
}

void RenderUltilities::SetAlpha(platform::Material* material, std::string_view colorName, float alpha) {
    if (!material) return;
    platform::Color c = material->GetColor(colorName);
    c.a = alpha;
    material->SetColor(colorName, c);
}
