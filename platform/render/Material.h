#pragma once
// A material: the main colour plus named float, colour and vector properties, a texture offset per texture
// property and the enabled shader keywords. Materials are shared assets: every renderer that shows the same
// record holds the same object, so changing a shared material changes it everywhere. A renderer that needs
// its own values asks for its instance copy (Renderer::material()).
//
// Content form (a record, e.g. content/Materials/Ground.json):
//   {"type": "Material", "fields": {"color": "#5A8F3CFF", "keywords": ["_EMISSION"],
//     "floats": [{"name": "_Glossiness", "value": 0.2}], "colors": [{"name": "_EmissionColor", ...}]}}

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ScriptableObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace platform {

struct MaterialFloat {
    std::string name;
    float value = 0.0f;
};
struct MaterialColor {
    std::string name;
    Color value;
};
struct MaterialVector {
    std::string name;
    Vector4 value;
};

class Material final : public ScriptableObject {
  public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";

    Material() = default;
    explicit Material(std::string materialName) { SetName(std::move(materialName)); }
    // The instance copy: same values, its own instance id, named "<name> (Instance)".
    static std::shared_ptr<Material> InstanceOf(const Material& source);

    // The main colour is the "_Color" property; white until set.
    Color color() const { return color_; }
    void SetColor(Color c) { SetColor(kColor, c); }

    // Missing properties read as zero (black, zero vector).
    bool HasProperty(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);

    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTex, offset); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    // Drawing pass: below 2450 the surface is opaque (its alpha ignored), from 2450 it is blended with its
    // alpha; -1 (the default) decides by the main colour's alpha alone.
    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) {
        renderQueue_ = queue;
        ++version_;
    }
    // Read by the drawing pass: a "_DisolveValue" in 0..1 fades the surface out (1 is gone), the way the
    // characters' dissolve material shows.
    static constexpr std::string_view kDissolveValue = "_DisolveValue";

    // Bumped on every change; lets drawing code cache derived state.
    unsigned version() const { return version_; }

  private:
    friend struct RenderContentTypes;  // registers the stored fields
    struct Offset {
        std::string name;
        Vector2 value;
    };
    std::vector<MaterialFloat> floats_;
    std::vector<MaterialColor> colors_;
    std::vector<MaterialVector> vectors_;
    std::vector<Offset> offsets_;
    std::vector<std::string> keywords_;
    Color color_ = Color::White();
    int renderQueue_ = -1;
    unsigned version_ = 0;
};

}  // namespace platform
