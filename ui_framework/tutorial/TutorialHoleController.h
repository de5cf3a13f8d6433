#pragma once
// A touch filter for the graphic on its object: while active and enabled it lets touches through only
// inside the hole (the graphic blocks every other touch). IsInTutorialZone says whether the last touch
// asked about fell in the hole.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

class TutorialHoleController : public platform::RegisteredComponent<TutorialHoleController>,
                               public platform::ICanvasRaycastFilter {
  public:
    // The hole; the rectangle of this object when not set.
    platform::Handle<platform::RectTransform> rect;
    static inline bool IsInTutorialZone = false;

    // True (the graphic is hit) exactly when the point lies outside the hole; true when not active.
    bool IsRaycastLocationValid(platform::Vector2 sp, const platform::Camera* eventCamera) override;

  protected:
    void Awake() override;
};
