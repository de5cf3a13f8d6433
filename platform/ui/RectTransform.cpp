/*
 * Works out where a UI node's rectangle lies, from its anchors, pivot and offsets and its parent's
 * rectangle. SizeIn and PivotIn hold the anchor arithmetic; rect() and WorldMatrix() apply it by
 * climbing through the parents on each call, with nothing cached. LayoutUnder gives the same two
 * results from a parent layout already at hand, so a change to either way must be made in both.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace platform {

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition_ = {0, 0};
    sizeDelta_ = {0, 0};
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject()->ParentObject();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>(true);
}

namespace {
// A root under a screen-space canvas covers the screen; a world canvas root keeps its own size.
bool IsScreenRoot(const RectTransform& rt, Canvas** outCanvas) {
    // A canvas nested below another rectangle is laid out like an ordinary node.
    if (rt.parentRect()) return false;
    Canvas* c = rt.gameObject()->GetComponent<Canvas>();
    if (outCanvas) *outCanvas = c;
    return c && c->renderMode != RenderMode::WorldSpace;
}
}  // namespace

Rect RectTransform::rect() const {
    Vector2 size = sizeDelta_;
    Canvas* c = nullptr;
    if (IsScreenRoot(*this, &c)) {
        size = c->ScreenSizeInUnits();
    } else if (RectTransform* p = parentRect()) {
        size = SizeIn(p->rect());
    }
    // The pivot is the origin, so the lower-left corner is at minus pivot times size: 200 by 100
    // with a centred pivot starts at (-100, -50).
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::SizeIn(const Rect& pr) const {
    // The anchors claim a share of the parent and sizeDelta is added to it. In a parent 800 wide,
    // anchors 0 to 1 with a delta of -20 give 780; with equal anchors the delta is the whole size.
    return {pr.width * (anchorMax.x - anchorMin.x) + sizeDelta_.x,
            pr.height * (anchorMax.y - anchorMin.y) + sizeDelta_.y};
}

Vector2 RectTransform::PivotIn(const Rect& pr) const {
    const Vector2 amin{pr.x + pr.width * anchorMin.x, pr.y + pr.height * anchorMin.y};
    const Vector2 amax{pr.x + pr.width * anchorMax.x, pr.y + pr.height * anchorMax.y};
    // The offset is counted from the point that divides the anchor span as the pivot divides the
    // rectangle.
    const Vector2 ref{amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
    return ref + anchoredPosition_;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* p = parentRect();
    const float parentSize = p ? (axis == 0 ? p->rect().width : p->rect().height) : 0.0f;
    // SizeIn solved for sizeDelta: for a size of 500 in a parent 800 wide with a span of 0.5, it
    // becomes 500 - 400 = 100. Without a parent it is the size itself.
    const float span = axis == 0 ? anchorMax.x - anchorMin.x : anchorMax.y - anchorMin.y;
    (axis == 0 ? sizeDelta_.x : sizeDelta_.y) = size - parentSize * span;
}

Vector2 RectTransform::LocalPivotPosition() const {
    const RectTransform* p = parentRect();
    if (!p) return anchoredPosition_;
    return PivotIn(p->rect());
}

Rect RectTransform::RectInParentSpace() const {
    const Rect r = rect();
    const Vector2 p = LocalPivotPosition();
    return Rect{p.x + r.x, p.y + r.y, r.width, r.height};
}

Matrix4x4 RectTransform::LocalMatrix() const {
    const Vector2 p = LocalPivotPosition();
    const Transform* t = transform();
    return Matrix4x4::TRS({p.x, p.y, t->localPosition().z}, t->localRotation(), t->localScale());
}

Matrix4x4 RectTransform::WorldMatrix() const {
    Canvas* c = nullptr;
    if (IsScreenRoot(*this, &c)) {
        // The canvas root sits at the screen centre, scaled by the canvas scale factor.
        const Vector2 size = c->ScreenSizeInUnits();
        // Canvas units times this factor are pixels, so 800 by 600 units at a factor of 2 put the
        // centre at (800, 600).
        const float s = c->scaleFactor();
        return Matrix4x4::TRS({size.x * s * 0.5f, size.y * s * 0.5f, 0.0f}, Quaternion::Identity(),
                              {s, s, s});
    }
    if (RectTransform* p = parentRect()) return p->WorldMatrix() * LocalMatrix();
    if (gameObject()->GetComponent<Canvas>()) return transform()->localToWorldMatrix();
    // A loose node with no canvas: its pivot stands at its anchored position.
    return LocalMatrix();
}

RectTransform::Layout RectTransform::LayoutUnder(const Layout* parent) const {
    if (!parent) return {rect(), WorldMatrix()};
    // A node under a parent node is never a canvas root: rect() and LocalMatrix() with the parent's rect.
    const Vector2 size = SizeIn(parent->rect);
    const Vector2 p = PivotIn(parent->rect);
    const Transform* t = transform();
    const Quaternion r = t->localRotation();
    const Vector3 s = t->localScale();
    Matrix4x4 world = parent->world;
    // An exact test is enough: a rotation that misses it only takes the general product below.
    if (r.x == 0.0f && r.y == 0.0f && r.z == 0.0f && r.w == 1.0f) {
        // Most nodes are not turned: the parent's matrix moved and scaled (what the product with the
        // node's TRS gives, without working out a rotation).
        for (int row = 0; row < 4; ++row) {
            const float x = world(row, 0), y = world(row, 1), z = world(row, 2);
            // The translation needs the parent's unscaled columns, so it comes before they are
            // scaled. With an identity parent, p.x = 10 and s.x = 2 it moves by 10; the other
            // order would move it by 20.
            world(row, 3) += x * p.x + y * p.y + z * t->localPosition().z;
            world(row, 0) = x * s.x;
            world(row, 1) = y * s.y;
            world(row, 2) = z * s.z;
        }
    } else {
        world = world * Matrix4x4::TRS({p.x, p.y, t->localPosition().z}, r, s);
    }
    return {Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, world};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    const Rect r = rect();
    const Matrix4x4 m = WorldMatrix();
    // The corners follow the outline, so neighbours in the array share an edge, which the hit test
    // in EventSystem.cpp relies on.
    out[0] = m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0});
    out[1] = m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0});
    out[2] = m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0});
}

Vector3 RectTransform::WorldCenter() const {
    const Rect r = rect();
    return WorldMatrix().MultiplyPoint3x4({r.center().x, r.center().y, 0});
}

void RectTransform::SetWorldPosition(Vector3 world) {
    const RectTransform* p = parentRect();
    if (!p) {
        anchoredPosition_ = {world.x, world.y};
        return;
    }
    const Vector3 local = p->WorldMatrix().Inverse().MultiplyPoint3x4(world);
    // Shifts by the distance still missing, which leaves the anchors' share alone. With the pivot
    // at 30, of which 10 is anchored position, a target of 50 makes the anchored position 30.
    anchoredPosition_ += Vector2{local.x, local.y} - LocalPivotPosition();
}

}  // namespace platform
