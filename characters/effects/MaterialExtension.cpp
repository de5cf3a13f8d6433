/*
 * Sets the blend, depth-write, keyword and queue values that make up a drawing mode, and edits
 * colour. The renderer forms loop over the renderer's materials and call the single-material
 * forms.
 */
#include "characters/effects/MaterialExtension.h"

using platform::Material;

void MaterialExtension::SetOpaque(Material& m) {
    m.SetFloat("_Mode", 0.0f);
    m.SetFloat("_SrcBlend", 1.0f);
    m.SetFloat("_DstBlend", 0.0f);
    m.SetFloat("_ZWrite", 1.0f);
    // Clears the keyword that SetTransparent enables, so a material can go back and forth between
    // the two modes.
    m.DisableKeyword("_ALPHATEST_ON");
    m.DisableKeyword("_ALPHABLEND_ON");
    m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    m.SetRenderQueue(2000);
}

void MaterialExtension::SetTransparent(Material& m) {
    m.SetFloat("_RenderingMode", 3.0f);
    m.SetFloat("_SrcBlend", 1.0f);
    m.SetFloat("_DstBlend", 10.0f);
    m.SetFloat("_ZWrite", 0.0f);
    m.DisableKeyword("_ALPHATEST_ON");
    m.DisableKeyword("_ALPHABLEND_ON");
    m.EnableKeyword("_ALPHAPREMULTIPLY_ON");
    m.SetFloat("Outline", 0.0f);
    // A higher queue than the opaque 2000, so these materials draw after the opaque ones they
    // blend over.
    m.SetRenderQueue(3000);
}

// Reads the colour back first so that only alpha changes. The drawing mode stays as it is; a
// caller that wants a fade switches to transparent beforehand.
void MaterialExtension::SetAlpha(Material& m, float alpha) {
    platform::Color c = m.GetColor(Material::kColor);
    c.a = alpha;
    m.SetColor(Material::kColor, c);
}

// Unlike SetAlpha, this replaces the alpha along with the colour.
void MaterialExtension::SetColor(Material& m, platform::Color color) {
    m.SetColor(color);
}

void MaterialExtension::SetOpaque(platform::Renderer& r) {
    for (Material* m : r.materials()) SetOpaque(*m);
}
void MaterialExtension::SetTransparent(platform::Renderer& r) {
    for (Material* m : r.materials()) SetTransparent(*m);
}
void MaterialExtension::SetAlpha(platform::Renderer& r, float alpha) {
    for (Material* m : r.materials()) SetAlpha(*m, alpha);
}
void MaterialExtension::SetColor(platform::Renderer& r, platform::Color color) {
    for (Material* m : r.materials()) SetColor(*m, color);
}
