/*
 * Applies the state to a list of colliders in one pass, so Open and Close are complete when they
 * return.
 */
#include "world_objects/toggler/ColliderToggler.h"

ZOV_REGISTER_COMPONENT(ColliderToggler, "ColliderToggler")
    .Field("reverse", &ColliderToggler::reverse)
    .Field("colliders", &ColliderToggler::colliders);

void ColliderToggler::SetState(bool isOpen) {
    // Acts as an exclusive or: opening with reverse true gives true != true, so the colliders go
    // off.
    const bool enable = isOpen != reverse;
    for (const auto& h : colliders)
        if (platform::Collider* c = h.Get()) c->SetEnabled(enable);
}

void ColliderToggler::Open(std::function<void()> finish) {
    SetState(true);
    Report(finish);
}

void ColliderToggler::Close(std::function<void()> finish) {
    SetState(false);
    Report(finish);
}
