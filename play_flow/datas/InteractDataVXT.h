#pragma once
// An interactable object of a world (a door, a map button), remembered as used.

#include "framework/datas/BaseData.h"

class InteractDataVXT : public ZOVExtension::BaseData {
  public:
    // "is_interacted_" + ID, default false; the setter only stores.
    bool IsInteracted() const;
    void SetIsInteracted(bool value);
    // Stores false.
    void ResetData();
};
