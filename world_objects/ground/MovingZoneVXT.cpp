/*
 * Reparents the player while it is in the trigger, so the platform's motion carries it. rider_
 * remembers whom this zone attached; exit and disable both end in HandBack, which undoes only this
 * zone's own attachment.
 */
#include "world_objects/ground/MovingZoneVXT.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "play_flow/managers/GameplayManagerVXT.h"

ZOV_REGISTER_COMPONENT(MovingZoneVXT, "MovingZoneVXT").Field("moveTransform", &MovingZoneVXT::moveTransform);

namespace {
constexpr char kPlayerTag[] = "Player";
}

platform::Transform* MovingZoneVXT::Main() const {
    platform::Transform* m = moveTransform.Get();
    return m ? m : transform();
}

void MovingZoneVXT::OnTriggerEnter(platform::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(kPlayerTag)) return;
    platform::Transform* t = other->transform();
    t->SetParent(Main(), true);
    rider_ = t;
}

void MovingZoneVXT::OnTriggerExit(platform::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(kPlayerTag)) return;
    // Only from this platform: a player that has stepped onto the next one already rides that one.
    if (other->transform() == rider_.Get()) HandBack();
}

void MovingZoneVXT::OnDisable() {
    HandBack();
}

void MovingZoneVXT::HandBack() {
    platform::Transform* t = rider_.Get();
    rider_.Reset();
    // Another zone may have taken the player since; then it is no longer under Main, and moving it
    // would tear it off the platform it now rides.
    if (!t || !t->IsChildOf(Main())) return;
    GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    t->SetParent(gameplay ? gameplay->transform() : nullptr, true);
}
