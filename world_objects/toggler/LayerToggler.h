#pragma once
// Puts its own object (not its children) on onLayer when open and on offLayer when closed.

#include "platform/content/TypeRegistry.h"
#include "world_objects/toggler/BaseToggler.h"

class LayerToggler : public platform::RegisteredComponent<LayerToggler, BaseToggler> {
  public:
    int offLayer = 0;  // 0..31
    int onLayer = 0;

    void SetState(bool isOpen) override;
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;
};
