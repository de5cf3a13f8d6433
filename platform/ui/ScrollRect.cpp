/*
 * Turns drags, wheel steps and the glide after a drag into moves of one content rectangle, which
 * MoveContent limits and reports. OnDrag also records a velocity; once OnEndDrag clears the
 * dragging flag, LateUpdate spends it frame by frame.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"

namespace platform {

float ScrollRect::UnitsPerPixel() const {
    auto* c = gameObject()->GetComponentInParent<Canvas>(true);
    const float s = c ? c->scaleFactor() : 1.0f;
    // A canvas scale of 2 turns a 10-pixel drag into 5 units; a scale of 0 falls back to one unit
    // per pixel.
    return s > 0.0f ? 1.0f / s : 1.0f;
}

void ScrollRect::MoveContent(Vector2 d) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) d.x = 0.0f;
    if (!vertical) d.y = 0.0f;
    Vector2 p = c->anchoredPosition() + d;
    if (clamped) {
        RectTransform* view = viewport.Get() ? viewport.Get() : GetComponent<RectTransform>();
        if (view) {
            // The content may slide until its far edge meets the viewport's; never past its near edge.
            const Rect vr = view->rect();
            const Rect cr = c->rect();
            // Content 300 high in a viewport 200 high may have y from 0 to 100; smaller content
            // gets a span of 0 and is held at 0.
            const float spanX = std::fmax(0.0f, cr.width - vr.width);
            const float spanY = std::fmax(0.0f, cr.height - vr.height);
            p.x = Mathf::Clamp(p.x, -spanX, 0.0f);
            p.y = Mathf::Clamp(p.y, 0.0f, spanY);
        }
    }
    // A move that the clamp cancels tells listeners nothing.
    if (p == c->anchoredPosition()) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*e*/) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& /*e*/) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
    const Vector2 d = e.delta * UnitsPerPixel();
    MoveContent(d);
    const float dt = float(Runtime::Current().unscaledDeltaTime());
    lastDragDelta_ = d;
    // A zero time step keeps the last velocity instead of dividing by zero.
    if (dt > 0.0f) velocity_ = d / dt;
}

void ScrollRect::OnEndDrag(PointerEventData& /*e*/) {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::OnScroll(PointerEventData& e) {
    MoveContent(Vector2{e.scrollDelta.x, e.scrollDelta.y} * scrollSensitivity * UnitsPerPixel());
}

void ScrollRect::LateUpdate() {
    if (dragging_ || !inertia) return;
    if (velocity_.SqrMagnitude() < 1.0f) {
        velocity_ = {};
        return;
    }
    const float dt = float(Runtime::Current().unscaledDeltaTime());
    MoveContent(velocity_ * dt);
    // Raising to dt makes the slowdown independent of the frame rate: 0.135 leaves about 0.37 of
    // the speed after half a second, in one step or many.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
}

}  // namespace platform
