/*
 * Sets this object's own active flag, leaving it untouched when a request repeats the present
 * value.
 */
#include "world_objects/common/EntityActivatorVXT.h"

#include "platform/core/GameObject.h"

ZOV_REGISTER_COMPONENT(EntityActivatorVXT, "EntityActivatorVXT");

void EntityActivatorVXT::Activate(bool isActive) {
    if (gameObject()->activeSelf() != isActive) gameObject()->SetActive(isActive);
}
