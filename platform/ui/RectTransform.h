#pragma once
// The rectangle of a UI node, a component beside the object's Transform. The rectangle's place comes from
// the parent's rectangle (anchors, anchored position, size delta, pivot); its rotation, scale and depth
// come from the Transform's local rotation, local scale and local z. Move UI nodes through this
// component: the Transform's position is not used for layout.
//
// Space: under a screen-space canvas, "world" means screen pixels from the bottom-left corner (y up);
// under a world-space canvas it is the 3D world.

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

class Canvas;

class RectTransform final : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};

    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 p) { anchoredPosition_ = p; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 s) { sizeDelta_ = s; }
    // Fills the parent: anchors (0,0)-(1,1), no offsets.
    void Stretch();
    // Size along an axis from its anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The parent node's rectangle component, or null for a canvas root.
    RectTransform* parentRect() const;
    // The nearest canvas at or above this node (null when none).
    Canvas* canvas() const;

    // The rectangle in its own local space: its pivot is the origin.
    Rect rect() const;
    // The rectangle in the parent's local space (before this node's rotation and scale).
    Rect RectInParentSpace() const;
    // Where the pivot sits in the parent's local space.
    Vector2 LocalPivotPosition() const;

    Matrix4x4 LocalMatrix() const;
    // Local to "world" (see above).
    Matrix4x4 WorldMatrix() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    Vector3 WorldCenter() const;
    // Moves the rectangle so that its pivot lands on this "world" point.
    void SetWorldPosition(Vector3 world);

    // The node's rect() and WorldMatrix() together, worked out from its parent node's: what a walk down
    // the tree uses, instead of climbing to the root again for every node. `parent` is the layout of
    // parentRect() (null: both are worked out from scratch).
    struct Layout {
        Rect rect;
        Matrix4x4 world;
    };
    Layout LayoutUnder(const Layout* parent) const;

  private:
    // Under a parent whose rectangle is `parentRect`: this node's size, and where its pivot sits.
    Vector2 SizeIn(const Rect& parentRect) const;
    Vector2 PivotIn(const Rect& parentRect) const;

    friend struct UiContentTypes;  // registers the private fields for templates and clones
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::RectTransform);
