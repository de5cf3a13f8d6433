/*
 * Filters contacts by tag first and by component second, so an untagged object costs no component
 * lookup.
 */
#include "world_objects/trigger/PlayerTriggerVXT.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void PlayerTriggerVXT::OnTriggerEnter(platform::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(kPlayerTag)) return;
    if (PlayerVXT* player = other->gameObject()->GetComponent<PlayerVXT>()) OnPlayerEnter(player);
}
