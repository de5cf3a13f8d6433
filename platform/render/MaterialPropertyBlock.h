#pragma once
// Colours that one renderer draws over its materials' own, without touching the materials (a sign that
// cycles its glow while other renderers share its material). A renderer keeps a copy: read it out with
// Renderer::GetPropertyBlock, change it, write it back with SetPropertyBlock. Properties are named by
// Shader::PropertyToID; a block that is read, changed and written back every frame reuses its storage.
//
// The drawing pass reads "_Color" (the surface colour) and "_EmissionColor" (added after lighting, on
// materials with the "_EMISSION" keyword).

#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

class MaterialPropertyBlock {
  public:
    void SetColor(int id, Color value);
    void SetColor(std::string_view name, Color value);
    bool HasColor(int id) const { return Find(id) != nullptr; }
    // Black and clear when the block does not set it.
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;
    void Clear() { colors_.clear(); }
    bool isEmpty() const { return colors_.empty(); }

  private:
    struct Entry {
        int id = 0;
        Color value;
    };
    const Entry* Find(int id) const;
    std::vector<Entry> colors_;
};

}  // namespace platform
