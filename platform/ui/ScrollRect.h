#pragma once
// A scroll view: dragging or the wheel moves `content` (anchored position) along the enabled directions;
// after a drag the content glides on with its velocity, slowed by the deceleration rate, on real time.
// With `clamped` the content stays within the viewport's extent. A press stops the glide. Views that pass
// drags on (nested lists, pagers) derive from it and call its handlers.

#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // none: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    bool clamped = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    float scrollSensitivity = 1.0f;
    UIEvent<Vector2> onValueChanged;  // the content position

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    bool isDragging() const { return dragging_; }
    void StopMovement() { velocity_ = {}; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

  protected:
    void LateUpdate() override;

  private:
    void MoveContent(Vector2 deltaUnits);
    float UnitsPerPixel() const;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 lastDragDelta_;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::ScrollRect);
