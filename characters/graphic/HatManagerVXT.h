#pragma once
// The hat and glasses points of a model, each holding one pooled hat.

#include <memory>
#include <vector>

#include "framework/pool/RecyclableObject.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "play_flow/datas/HatDataVXT.h"

class HatManagerVXT : public platform::RegisteredComponent<HatManagerVXT> {
  public:
    // Indexed by HatSlot.
    std::vector<platform::Handle<platform::Transform>> slots;

    ZOVExtension::RecyclableObject* CurrentHat() const { return currentHat.Get(); }
    // Recycles the present hat and spawns the record's hat at its slot; a slot the list does not have
    // changes nothing.
    void ChangeHat(const std::shared_ptr<HatDataVXT>& data);

  private:
    platform::Handle<ZOVExtension::RecyclableObject> currentHat;
};
