/*
 * Chooses once per drag whether this view or the one above it moves, then sends the rest of that
 * drag the same way. Awake looks the parent up and keeps it as a handle, so each event checks that
 * it still exists. The choice lives in draggingParent_, which OnBeginDrag sets, OnDrag reads and
 * OnEndDrag clears.
 */
#include "ui_framework/scroll/NestedChildScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/UiFields.h"

ZOV_CONTENT_REGISTRAR(ZOVExtension::GUI::NestedChildScrollRect) = platform::ScrollRectFields(
    platform::TypeRegistry::Instance().Component<ZOVExtension::GUI::NestedChildScrollRect>(
        "NestedChildScrollRect"));

namespace ZOVExtension::GUI {

void NestedChildScrollRect::Awake() {
    ScrollRect::Awake();
    parentScroll_ = GetScrollParent(transform());
}

platform::ScrollRect* NestedChildScrollRect::GetScrollParent(platform::Transform* transform) {
    // The search starts at t->parent(), so this view never finds itself as its own parent.
    for (platform::Transform* t = transform; t && t->parent(); t = t->parent())
        if (auto* scroll = t->parent()->gameObject()->GetComponent<platform::ScrollRect>()) return scroll;
    return nullptr;
}

bool NestedChildScrollRect::IsPotentialParentDrag(platform::Vector2 delta) const {
    const platform::ScrollRect* parent = parentScroll_.Get();
    if (!parent) return false;
    // A tie stays with this view: under a horizontal-only parent, a delta of (8, 3) goes to the
    // parent, (5, 5) does not.
    if (parent->horizontal && !parent->vertical) return std::fabs(delta.x) > std::fabs(delta.y);
    if (parent->vertical && !parent->horizontal) return std::fabs(delta.x) < std::fabs(delta.y);
    // A parent that scrolls on both axes, or on neither, takes the drag whatever its direction.
    return true;
}

void NestedChildScrollRect::OnInitializePotentialDrag(platform::PointerEventData& e) {
    ScrollRect::OnInitializePotentialDrag(e);
    // The direction is not known yet, so both views are prepared for the drag.
    if (platform::ScrollRect* parent = parentScroll_.Get()) parent->OnInitializePotentialDrag(e);
}

void NestedChildScrollRect::OnBeginDrag(platform::PointerEventData& e) {
    if (IsPotentialParentDrag(e.delta)) {
        draggingParent_ = true;
        // Needs no null check: IsPotentialParentDrag returns true only after resolving this same
        // handle.
        parentScroll_.Get()->OnBeginDrag(e);
    } else {
        draggingParent_ = false;
        ScrollRect::OnBeginDrag(e);
    }
}

void NestedChildScrollRect::OnDrag(platform::PointerEventData& e) {
    if (!draggingParent_)
        ScrollRect::OnDrag(e);
    else if (platform::ScrollRect* parent = parentScroll_.Get())
        parent->OnDrag(e);
}

void NestedChildScrollRect::OnEndDrag(platform::PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    const bool toParent = draggingParent_;
    draggingParent_ = false;
    if (platform::ScrollRect* parent = parentScroll_.Get(); parent && toParent) parent->OnEndDrag(e);
}

}  // namespace ZOVExtension::GUI
