#include "world_objects/ground/DisapearGroundVXT.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "world_objects/ground/GroundEffects.h"

ZOV_REGISTER_COMPONENT(DisapearGroundVXT, "DisapearGroundVXT")
    .Field("disapearEffect", &DisapearGroundVXT::disapearEffect)
    .Field("sound", &DisapearGroundVXT::sound);

void DisapearGroundVXT::Disappear() {
    // Already gone (the landing of this frame): the standing step that follows must not play it again.
    if (!gameObject()->activeInHierarchy()) return;
    GroundEffects::PlaySound(sound);
    GroundEffects::SpawnEffect(disapearEffect, transform()->position());
    gameObject()->SetActive(false);
}
