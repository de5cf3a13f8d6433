/*
 * Stores material properties in lists of named values, one list per value type, searched from the
 * front by name. Getters fall back to a fixed value when the name is absent, and setters overwrite
 * or append. The main colour has its own field, and the colour accessors route its name there.
 * Changes made through the setters raise the version, so drawing code can compare it with the
 * number it saw last.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace platform {

namespace {

// The result points into the list, so it is valid only until an entry is added.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, std::string_view name) {
    for (const Entry& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

// Overwrites the first entry of that name, the same one FindEntry returns, so the value just set
// is the one read back.
template <class Entry, class Value>
void SetEntry(std::vector<Entry>& entries, std::string_view name, Value value) {
    for (Entry& e : entries) {
        if (e.name == name) {
            e.value = value;
            return;
        }
    }
    Entry added;
    added.name = std::string(name);
    added.value = value;
    entries.push_back(std::move(added));
}

}  // namespace

// The version is not copied: the copy counts from 0, so equal versions of two materials do not
// mean equal values.
std::shared_ptr<Material> Material::InstanceOf(const Material& source) {
    auto copy = std::make_shared<Material>(source.name() + " (Instance)");
    copy->floats_ = source.floats_;
    copy->colors_ = source.colors_;
    copy->vectors_ = source.vectors_;
    copy->offsets_ = source.offsets_;
    copy->keywords_ = source.keywords_;
    copy->color_ = source.color_;
    copy->renderQueue_ = source.renderQueue_;
    return copy;
}

bool Material::HasProperty(std::string_view property) const {
    // The main colour counts as present even when it was never set.
    return property == kColor || FindEntry(floats_, property) || FindEntry(colors_, property) ||
           FindEntry(vectors_, property) || FindEntry(offsets_, property);
}

float Material::GetFloat(std::string_view property) const {
    const auto* e = FindEntry(floats_, property);
    return e ? e->value : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
    SetEntry(floats_, property, value);
    ++version_;
}

Color Material::GetColor(std::string_view property) const {
    if (property == kColor) return color_;
    const auto* e = FindEntry(colors_, property);
    return e ? e->value : Color::Clear();
}

void Material::SetColor(std::string_view property, Color value) {
    if (property == kColor)
        color_ = value;
    else
        SetEntry(colors_, property, value);
    ++version_;
}

Vector4 Material::GetVector(std::string_view property) const {
    const auto* e = FindEntry(vectors_, property);
    return e ? e->value : Vector4{};
}

void Material::SetVector(std::string_view property, Vector4 value) {
    SetEntry(vectors_, property, value);
    ++version_;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const auto* e = FindEntry(offsets_, property);
    return e ? e->value : Vector2{};
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    SetEntry(offsets_, property, offset);
    ++version_;
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps a keyword from being added twice, since DisableKeyword erases one entry per call.
    if (IsKeywordEnabled(keyword)) return;
    keywords_.emplace_back(keyword);
    ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = std::find(keywords_.begin(), keywords_.end(), keyword);
    if (it == keywords_.end()) return;
    keywords_.erase(it);
    ++version_;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace platform
