/*
 * Arranges child rectangles by writing their anchors and anchored positions. Both Rebuild methods
 * collect the children with LaidOutChildren, in sibling order, and hand each computed offset to
 * PlaceTopLeft, which turns it into a pivot position.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scratch.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Layout runs every frame a container is shown: the list is scratch.
void LaidOutChildren(const Component& c, std::vector<RectTransform*>& out) {
    const Transform* t = c.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->activeSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    }
}

// Places a child so that its top-left corner lands at (x, -y) from the container's top-left corner.
void PlaceTopLeft(RectTransform* rt, float x, float y) {
    // Both anchors go to the parent's top-left corner, so sizeDelta is the child's full size. A
    // 100 by 40 child with a centred pivot placed at (10, 20) gets the anchored position (60,
    // -40).
    rt->anchorMin = {0, 1};
    rt->anchorMax = {0, 1};
    const Vector2 size = rt->sizeDelta();
    rt->SetAnchoredPosition({x + rt->pivot.x * size.x, -y - (1.0f - rt->pivot.y) * size.y});
}

}  // namespace

void LinearLayoutGroup::Rebuild() {
    float along = vertical_ ? padding.top : padding.left;
    ScratchVector<RectTransform*> children;
    LaidOutChildren(*this, *children);
    for (RectTransform* rt : *children) {
        const Vector2 size = rt->sizeDelta();
        if (vertical_) {
            PlaceTopLeft(rt, padding.left, along);
            along += size.y + spacing;
        } else {
            PlaceTopLeft(rt, along, padding.top);
            along += size.x + spacing;
        }
    }
}

void GridLayoutGroup::Rebuild() {
    ScratchVector<RectTransform*> scratch;
    LaidOutChildren(*this, *scratch);
    const std::vector<RectTransform*>& children = *scratch;
    int columns = constraintCount;
    if (columns <= 0) {
        auto* self = GetComponent<RectTransform>();
        const float width = self ? self->rect().width - padding.left - padding.right : cellSize.x;
        // The last column needs no gap after it, hence the extra spacing on the width: 320 wide
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. A container narrower than
        // one cell still gets one.
        columns = std::max(1, int(std::floor((width + spacing.x) / (cellSize.x + spacing.x))));
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const int col = int(i) % columns;
        const int row = int(i) / columns;
        // The size must be set before placing, because PlaceTopLeft reads it.
        children[i]->SetSizeDelta(cellSize);
        PlaceTopLeft(children[i], padding.left + col * (cellSize.x + spacing.x),
                     padding.top + row * (cellSize.y + spacing.y));
    }
}

}  // namespace platform
