/*
 * Feeds the mover from the trigger's stay callback, so the push builds up step by step while
 * contact lasts; no state is kept here.
 */
#include "world_objects/ground/EnvironmentForceVXT.h"

#include "characters/controller/SimpleCharacterControllerVXT.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

ZOV_REGISTER_COMPONENT(EnvironmentForceVXT, "EnvironmentForceVXT")
    .Field("direction", &EnvironmentForceVXT::direction)
    .Field("constForce", &EnvironmentForceVXT::constForce)
    .Field("removePlayerGravity", &EnvironmentForceVXT::removePlayerGravity);

void EnvironmentForceVXT::OnTriggerStay(platform::Collider* other) {
    if (!other) return;
    auto* mover = other->gameObject()->GetComponent<SCharacter::SimpleCharacterControllerVXT>();
    const platform::Transform* d = direction.Get();
    if (!mover || !d) return;
    // The fixed step turns constForce into a rate: 20 with a step of 0.02 s adds 0.4 per call.
    mover->AddEnvForce(d->forward() * constForce * platform::Time::fixedDeltaTime());
    if (removePlayerGravity) mover->RemoveGravity();
}
