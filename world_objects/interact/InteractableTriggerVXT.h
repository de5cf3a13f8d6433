#pragma once
// Lists the interactable objects whose colliders are inside its trigger volume, by handle: an object
// destroyed since is dropped, never handed out. Emptied when a new world loads.

#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "world_objects/interact/InteractableObjectVXT.h"

class InteractableTriggerVXT : public platform::RegisteredComponent<InteractableTriggerVXT> {
  public:
    std::vector<platform::Handle<InteractableObjectVXT>> detectedObjects;

    bool HasObject() const;
    // The most recently listed live object without a RequireItem, taken off the list; none when there
    // is none.
    InteractableObjectVXT* PopInteractableItem();
    // Every listing of obj.
    void RemoveObj(const InteractableObjectVXT* obj);
    void Clear() { detectedObjects.clear(); }
    void OnWorldLoaded() { Clear(); }

    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

  protected:
    void Start() override;

  private:
    void Prune();
};
