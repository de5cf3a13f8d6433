/*
 * Pairs each material slot with an ownership flag: assigning shared materials clears the flags,
 * and the getters that hand out raw pointers first run OwnEverySlot, which copies only unflagged
 * slots, so later calls return the same instances.
 */
#include "platform/render/Renderer.h"

namespace platform {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(false);
        return;
    }
    materials_.front() = std::move(m);
    // There may be fewer flags than slots here, even none, and front() needs at least one.
    owned_.resize(materials_.size(), false);
    owned_.front() = false;
}

void Renderer::SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& ms) {
    materials_ = ms;
    owned_.assign(materials_.size(), false);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>>&& ms) {
    materials_ = std::move(ms);
    owned_.assign(materials_.size(), false);
}

Material* Renderer::material() {
    if (materials_.empty()) {
        // An empty slot gives OwnEverySlot something to fill, so front() below exists.
        materials_.push_back(nullptr);
        owned_.push_back(false);
    }
    OwnEverySlot();
    return materials_.front().get();
}

std::vector<Material*> Renderer::materials() {
    OwnEverySlot();
    std::vector<Material*> out;
    out.reserve(materials_.size());
    for (const std::shared_ptr<Material>& m : materials_) out.push_back(m.get());
    return out;
}

void Renderer::OwnEverySlot() {
    // Slots filled from content or a clone arrive without their ownership flags.
    owned_.resize(materials_.size(), false);
    for (size_t i = 0; i < materials_.size(); ++i) {
        // With flags {true, false} only slot 1 is replaced; slot 0 keeps the instance callers may
        // already point to.
        if (owned_[i]) continue;
        materials_[i] =
            materials_[i] ? Material::InstanceOf(*materials_[i]) : std::make_shared<Material>("Default");
        owned_[i] = true;
    }
}

}  // namespace platform
