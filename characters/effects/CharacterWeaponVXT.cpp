/*
 * Answers which colliders overlap the weapon's box, and switches its effect's emission off at the
 * start.
 */
#include "characters/effects/CharacterWeaponVXT.h"

ZOV_REGISTER_COMPONENT(CharacterWeaponVXT, "CharacterWeaponVXT")
    .Field("box", &CharacterWeaponVXT::box)
    .Field("effect", &CharacterWeaponVXT::effect);

void CharacterWeaponVXT::Awake() {
    if (auto* e = effect.Get()) e->SetEmitting(false);
}

std::vector<platform::Collider*> CharacterWeaponVXT::OverlapBox() const {
    const platform::BoxCollider* b = box.Get();
    if (!b) return {};
    const platform::Transform* t = b->transform();
    const platform::Vector3 scale = t->lossyScale();
    // Half extents in world scale: a size of 2 under a scale of 1.5 gives 1.5. Without a box the
    // list is empty.
    const platform::Vector3 half = platform::Vector3::Scale(b->size, scale) * 0.5f;
    return platform::Physics::OverlapBox(t->TransformPoint(b->center), half, t->rotation(),
                                         platform::Physics::kAllLayers);
}
