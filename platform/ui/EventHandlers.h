#pragma once
// Pointer events of the UI event system. A component receives an event by implementing its interface;
// the event goes to the first object, from the one hit up through its ancestors, with an active and
// enabled component implementing it. The data is valid during the call only.

#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"

namespace platform {

class GameObject;
class Camera;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels from the bottom-left
    Vector2 delta;          // since the previous move
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;
    Handle<GameObject> pointerEnter;     // object under the pointer
    Handle<GameObject> pointerPress;     // receiver of the press (and of the click)
    Handle<GameObject> rawPointerPress;  // what was hit at the press
    Handle<GameObject> pointerDrag;      // receiver of the drag
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Sent at the press to the object that would receive a drag, before any drag begins (a scroll view stops
// gliding under the finger).
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// A filter on hit-testing: a graphic whose object carries one is hit only where every such filter on the
// object says the point is valid. eventCamera: the canvas's event camera, null for overlay canvases.
class ICanvasRaycastFilter {
  public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screen, const Camera* eventCamera) = 0;
};
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace platform
