/*
 * Hides its object with or without a show of effect and sound, and never shows it again itself.
 * Break and SetBreak are registered by name along with the fields, which lets content refer to
 * them.
 */
#include "world_objects/interact/BreakableObjectVXT.h"

#include "platform/core/GameObject.h"
#include "world_objects/ground/GroundEffects.h"

ZOV_REGISTER_COMPONENT(BreakableObjectVXT, "BreakableObjectVXT")
    .Field("effect", &BreakableObjectVXT::effect)
    .Field("breakSound", &BreakableObjectVXT::breakSound)
    .Field("effectPoint", &BreakableObjectVXT::effectPoint)
    .Method("Break", &BreakableObjectVXT::Break)
    .Method("SetBreak", &BreakableObjectVXT::SetBreak);

// No earlier break is checked for: each call spawns the effect and plays the sound anew.
void BreakableObjectVXT::Break() {
    gameObject()->SetActive(false);
    const platform::Transform* at = effectPoint.Get();
    GroundEffects::SpawnEffect(effect, at ? at->position() : transform()->position());
    GroundEffects::PlaySound(breakSound);
}

void BreakableObjectVXT::SetBreak() {
    gameObject()->SetActive(false);
}
