/*
 * Turns a screen point into a direct use of the object under it. The checks run in order, camera,
 * hit, component, usable flag, and the first to fail returns false with nothing changed.
 */
#include "world_objects/interact/InteractableRaycasterVXT.h"

#include "characters/player/PlayerVXT.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "world_objects/interact/InteractableObjectVXT.h"

ZOV_REGISTER_COMPONENT(InteractableRaycasterVXT, "InteractableRaycasterVXT")
    .Field("_camera", &InteractableRaycasterVXT::_camera)
    .Field("rayDistance", &InteractableRaycasterVXT::rayDistance)
    .Field("selectableLayer", &InteractableRaycasterVXT::selectableLayer);

bool InteractableRaycasterVXT::Raycast(platform::Vector2 screenPosition) {
    const platform::Camera* camera = _camera.Get();
    if (!camera) camera = platform::Camera::main();
    if (!camera) return false;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit, rayDistance,
                                    selectableLayer))
        return false;
    // The component is looked up on the object that holds the collider, so the two belong on the
    // same object.
    auto* o = hit.collider ? hit.collider->gameObject()->GetComponent<InteractableObjectVXT>() : nullptr;
    if (!o || !o->interactable) return false;
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    auto* player = gameplay ? dynamic_cast<PlayerVXT*>(gameplay->Player()) : nullptr;
    // The player may be null here, unlike in a use by button, so each BeInteract must accept null;
    // the result is true even then.
    o->BeInteract(player);
    return true;
}
