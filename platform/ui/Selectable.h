#pragma once
// Base of the controls (button, toggle, slider): an interactable switch that also honours the canvas
// groups above it and the object's active state. `transition` and `targetGraphic` say how the control shows
// its state (the drawing dims a control that cannot be used whatever the kind); press effects read them.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Selectable : public Component {
  public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    // The graphic that shows the state; none: the graphic on the control's own object.
    Handle<Graphic> targetGraphic;
    // Active, enabled, interactable, and every canvas group above says interactable.
    bool IsInteractable() const;

  protected:
    Selectable() = default;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::Selectable);
