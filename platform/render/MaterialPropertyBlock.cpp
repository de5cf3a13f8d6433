/*
 * Colour overrides sit in an unsorted list scanned front to back; the name overloads resolve an id
 * first, then take the id path.
 */
#include "platform/render/MaterialPropertyBlock.h"

#include "platform/render/Shader.h"

namespace platform {

// The pointer aims into colors_, so an append or Clear() can leave it dangling.
const MaterialPropertyBlock::Entry* MaterialPropertyBlock::Find(int id) const {
    for (const Entry& e : colors_)
        if (e.id == id) return &e;
    return nullptr;
}

void MaterialPropertyBlock::SetColor(int id, Color value) {
    for (Entry& e : colors_) {
        if (e.id == id) {
            e.value = value;
            return;
        }
    }
    // Reached only when no entry has this id, so ids stay unique.
    colors_.push_back({id, value});
}

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
    SetColor(Shader::PropertyToID(name), value);
}

Color MaterialPropertyBlock::GetColor(int id) const {
    const Entry* e = Find(id);
    return e ? e->value : Color::Clear();
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}

}  // namespace platform
