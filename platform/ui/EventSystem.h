#pragma once
// Pointer input for the UI model. Hit-testing: every active, enabled graphic with raycastTarget on an
// enabled canvas, whose canvas groups all block raycasts and whose rectangle contains the point; the top
// one wins: overlay canvases above camera and world ones, then the higher sort order, then the graphic
// drawn later (deeper and later in the hierarchy). Graphics that are not interactable still block. A
// raycast filter (ICanvasRaycastFilter) on the graphic's object can turn down a point inside it.
//
// Events go to handlers (EventHandlers.h) on the hit object or its nearest ancestor that has one.
// The window feeds real pointers; tests and tools send synthetic ones (Tap, Drag, Scroll). One event
// system per runtime, added on first use.

#include <vector>

#include "platform/core/Runtime.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"

namespace platform {

class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;  // valid this frame only
    Graphic* graphic = nullptr;
    int sortOrder = 0;
};

class EventSystem final : public FrameSystem {
  public:
    EventSystem();
    ~EventSystem() override;
    static EventSystem& Get();

    // Pixels a press must travel before it becomes a drag.
    float dragThreshold = 10.0f;

    // Top first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
    // The top object under the point, or null.
    GameObject* Raycast(Vector2 screen) const;

    void PointerDown(Vector2 screen, int pointerId = 0);
    void PointerMove(Vector2 screen, int pointerId = 0);
    void PointerUp(Vector2 screen, int pointerId = 0);
    // Down and up at one point; returns the object that received the click (null: none did).
    GameObject* Tap(Vector2 screen, int pointerId = 0);
    // Down at `from`, `steps` moves to `to`, up there.
    void Drag(Vector2 from, Vector2 to, int steps = 5, int pointerId = 0);
    void Scroll(Vector2 screen, Vector2 delta);

    // True while the pointer is pressed on a UI object.
    bool IsPointerOverUI(Vector2 screen) const { return Raycast(screen) != nullptr; }

  private:
    struct Pointer {
        int id = 0;
        bool pressed = false;
        PointerEventData data;
    };
    Pointer& PointerFor(int id);
    std::vector<Pointer> pointers_;
    Handle<GameObject> lastClicked_;
};

// The object, from go up through its ancestors, with an active and enabled component implementing I.
template <class I>
GameObject* FindEventHandler(GameObject* go) {
    for (; go; go = go->ParentObject()) {
        for (const auto& c : go->Components())
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return go;
    }
    return nullptr;
}

}  // namespace platform
