#pragma once
// Base of the controls (button, toggle, slider): an interactable switch that also honours the canvas
// groups above it and the object's active state.

#include "platform/core/Component.h"

namespace platform {

class Selectable : public Component {
  public:
    bool interactable = true;
    // Active, enabled, interactable, and every canvas group above says interactable.
    bool IsInteractable() const;

  protected:
    Selectable() = default;
};

}  // namespace platform
