/*
 * Declares a toggler that switches a set of colliders instantly, so a caller's finish runs before
 * Open or Close returns.
 */
#pragma once
// Enables its colliders when open (when closed with reverse).

#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"
#include "world_objects/toggler/BaseToggler.h"

class ColliderToggler : public platform::RegisteredComponent<ColliderToggler, BaseToggler> {
  public:
    bool reverse = false;
    // Entries whose handle resolves to nothing are skipped; the rest still switch.
    std::vector<platform::Handle<platform::Collider>> colliders;

    void SetState(bool isOpen) override;
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;
};
