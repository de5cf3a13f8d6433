/*
 * Keeps a list of the interactables in reach, in order of entry, and hands out the newest that
 * needs no item. Trigger entries add to it; exits, RemoveObj and a pop take away. The list holds
 * handles, so objects can vanish while listed, and Prune drops those before the list is walked or
 * added to.
 */
#include "world_objects/interact/InteractableTriggerVXT.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "play_flow/managers/WorldLoaderVXT.h"

ZOV_REGISTER_COMPONENT(InteractableTriggerVXT, "InteractableTriggerVXT");

void InteractableTriggerVXT::Start() {
    Own(WorldLoaderVXT::OnLoadedNewWorld.Subscribe([this] { OnWorldLoaded(); }));
}

void InteractableTriggerVXT::Prune() {
    std::erase_if(detectedObjects, [](const auto& h) { return !h.Get(); });
}

bool InteractableTriggerVXT::HasObject() const {
    // Being const, this cannot prune, so it skips dead handles itself. Objects with a RequireItem
    // count too, so true does not promise that a pop finds one.
    return std::any_of(detectedObjects.begin(), detectedObjects.end(), [](const auto& h) { return h.Get(); });
}

InteractableObjectVXT* InteractableTriggerVXT::PopInteractableItem() {
    Prune();
    // With A, B, C entered in that order and C needing an item, this returns B and leaves A and C
    // listed.
    for (auto it = detectedObjects.rbegin(); it != detectedObjects.rend(); ++it) {
        InteractableObjectVXT* o = it->Get();
        if (o->RequireItem) continue;
        // A reverse iterator's base is one element further on, so it is advanced first to erase
        // the element just read.
        detectedObjects.erase(std::next(it).base());
        return o;
    }
    return nullptr;
}

void InteractableTriggerVXT::RemoveObj(const InteractableObjectVXT* obj) {
    std::erase_if(detectedObjects, [obj](const auto& h) { return h.Get() == obj; });
}

void InteractableTriggerVXT::OnTriggerEnter(platform::Collider* other) {
    auto* o = other ? other->gameObject()->GetComponent<InteractableObjectVXT>() : nullptr;
    if (!o) return;
    Prune();
    // An object that enters again while listed keeps its single entry and its place.
    if (std::none_of(detectedObjects.begin(), detectedObjects.end(),
                     [o](const auto& h) { return h.Get() == o; }))
        detectedObjects.emplace_back(o);
}

void InteractableTriggerVXT::OnTriggerExit(platform::Collider* other) {
    if (auto* o = other ? other->gameObject()->GetComponent<InteractableObjectVXT>() : nullptr) RemoveObj(o);
}
