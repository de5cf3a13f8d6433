#pragma once
// An attachment point that holds one outfit object, instantiated (not pooled) from an outfit record.

#include <memory>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "play_flow/datas/OutfitDataVXT.h"

class OutfitSlotVXT : public platform::RegisteredComponent<OutfitSlotVXT> {
  public:
    platform::Handle<platform::Transform> slot;

    platform::GameObject* Outfit() const { return outfit.Get(); }
    void ChangeOutfit(const std::shared_ptr<OutfitDataVXT>& outfitData);
    void DestroyOldOutfit();

  private:
    platform::Handle<platform::GameObject> outfit;
};

// Marks an outfit model with the slot it sits in.
class OutfitVXT : public platform::RegisteredComponent<OutfitVXT> {
  public:
    platform::Handle<OutfitSlotVXT> InsideSlot;
};
