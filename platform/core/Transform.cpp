/*
 * Stores each object's pose relative to its parent and works out the world pose only when it is
 * read. World-space setters convert through the parent into local values, and a local write that
 * changes something ends in MarkDirty, which flags the subtree and notifies the pose watches.
 * Reads go through localToWorldMatrix, which refreshes the cached matrix and rotation from the
 * topmost stale ancestor down. Tree edits keep three things in step: the parent's child list, the
 * runtime's root list and the scene id of the objects moved.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeInternal.h"
#include "platform/core/Scratch.h"

namespace platform {

namespace {
// The very same value (the math types' own == allow for float noise): a write of it changes no pose.
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
// Compares components, not orientations: q and -q turn things the same way but count as different
// here, so such a write still marks the subtree dirty.
bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
}  // namespace

// Pushes onto the front of an intrusive list. The link lives in the watch itself, so a watch can
// be in one transform's list at a time, and only once.
void Transform::LinkPoseWatch(detail::PoseWatch* watch) {
    watch->nextWatch_ = watches_;
    watches_ = watch;
}

void Transform::UnlinkPoseWatch(detail::PoseWatch* watch) {
    // Walks the addresses of the links rather than the nodes, so removing the first watch needs no
    // special case. A watch that is not in the list leaves it unchanged.
    for (detail::PoseWatch** at = &watches_; *at; at = &(*at)->nextWatch_)
        if (*at == watch) {
            *at = watch->nextWatch_;
            watch->nextWatch_ = nullptr;
            return;
        }
}

// Call after the local fields are written. For a clean chain A > B > C, a first write to A flags
// and reports all three; a second write before any read reports A's watches again and stops there.
void Transform::MarkDirty() {
    hasChanged = true;
    const bool wasDirty = std::exchange(dirty_, true);
    TellWatches();
    // Below a dirty transform every transform is dirty too (reading a pose cleans its ancestors with it),
    // and their watches were told when they became so: a second write before the pose is read walks
    // nothing. Animated models write their bones every frame.
    if (wasDirty || children_.empty()) return;
    // Iterative walk (deep hierarchies must not blow the stack) on a scratch list: every pose write of the
    // frame comes through here.
    ScratchVector<Transform*> stack;
    stack->assign(children_.begin(), children_.end());
    while (!stack->empty()) {
        Transform* t = stack->back();
        stack->pop_back();
        t->hasChanged = true;
        // A dirty subtree has not been read since its first change, which its watches were told of.
        if (t->dirty_) continue;
        t->dirty_ = true;
        t->TellWatches();
        for (Transform* c : t->children_) stack->push_back(c);
    }
}

// Recursion cleans the ancestors before this transform, which upholds the rule MarkDirty relies
// on: a clean transform never sits below a dirty one. The matrix and the rotation are cached
// together because a rotation cannot be read back simply from a scaled matrix.
const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        if (parent_) {
            world_ = parent_->localToWorldMatrix() * local;
            worldRotation_ = (parent_->rotation() * localRotation_).Normalized();
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}

Vector3 Transform::position() const {
    // A root's local pose is its world pose, so this answers without touching the cache and leaves
    // the dirty flag as it was.
    if (!parent_) return localPosition_;
    const Matrix4x4& m = localToWorldMatrix();
    return Vector3{m(0, 3), m(1, 3), m(2, 3)};
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    localToWorldMatrix();
    return worldRotation_;
}

// Multiplies the scales per axis up the chain and ignores rotation, so it is approximate when a
// rotated child sits under a non-uniformly scaled parent. Local 2 under a parent of 3 gives 6.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).Normalized() : q.Normalized());
}

// A write of the value already there moves nothing: nothing below it is marked (animated parts write their
// rest pose every frame).
void Transform::SetLocalPosition(const Vector3& p) {
    if (Same(localPosition_, p)) return;
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalized before the comparison because the stored value is normalized; a scaled copy of
    // the current rotation would otherwise look like a change.
    const Quaternion n = q.Normalized();
    if (Same(localRotation_, n)) return;
    localRotation_ = n;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    if (Same(localScale_, s)) return;
    localScale_ = s;
    MarkDirty();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetRotation(q);
    SetPosition(p);
}

// Writes both parts under one MarkDirty, so watches hear of a single change and never see the new
// position with the old rotation.
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    const Quaternion n = q.Normalized();
    if (Same(localPosition_, p) && Same(localRotation_, n)) return;
    localPosition_ = p;
    localRotation_ = n;
    MarkDirty();
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return localToWorldMatrix().Inverse().MultiplyPoint3x4(p);
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta is turned by the rotation but not scaled: moving by 1 along forward covers 1
    // world unit whatever the object's scale.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    const Quaternion r = Quaternion::Euler(eulerDegrees);
    // The side of the product picks the axes: on the left the turn is about world axes, on the
    // right about the object's own.
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees) {
    const Quaternion q = Quaternion::AngleAxis(angleDegrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 dir = target - position();
    // The limit is on the squared length, so a target closer than about 0.000001 units gives no
    // usable direction and the rotation stays.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Takes one path segment per pass; among siblings with the same name the first in order wins.
// "a/b" looks for a here, then b under it. An empty path gives null, and a trailing slash is
// ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return Runtime::Current().RootIndex(gameObject());
    const auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        detail::RuntimeInternal::SetRootIndex(gameObject(), index);
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the index means the final place. In [A, B, C], moving A to 2
    // leaves [B, C], and inserting at 2 gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // Any index past the end is clamped to it, so a huge one means last for children.
    SetSiblingIndex(1 << 30);
}

// Leaves the transform in neither a child list nor the root list; the caller must put it in one of
// them.
void Transform::RemoveFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf is true for the transform itself, so this also rejects parenting to itself. A
    // cycle would make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: a transform cannot become a child of its own descendant");
        return;
    }
    // Read before the links change, since these values come from the old parent chain.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    if (!parent_) detail::RuntimeInternal::RemoveRoot(gameObject());
    RemoveFromParent();
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        gameObject()->sceneId_ = parent_->gameObject()->sceneId_;
    } else {
        detail::RuntimeInternal::AddRoot(gameObject());
    }
    if (worldPositionStays) {
        localRotation_ =
            parent_ ? (Quaternion::Inverse(parent_->rotation()) * worldRot).Normalized() : worldRot;
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
        // A zero parent scale on an axis cannot be divided out, so that axis keeps the world
        // value. World 6 under a parent of 3 becomes local 2.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ =
            Vector3{safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    }
    MarkDirty();
    // Scene membership follows the new root.
    ScratchVector<Transform*> stack;
    stack->push_back(this);
    // An object that becomes a root keeps the scene id it had, so one taken out of a persistent
    // tree stays persistent.
    const int scene = gameObject()->sceneId_;
    while (!stack->empty()) {
        Transform* t = stack->back();
        stack->pop_back();
        t->gameObject()->sceneId_ = scene;
        for (Transform* c : t->children_) stack->push_back(c);
    }
    // Runs last, once links, pose and scene are settled. A root has no parent to switch it off, so
    // it is passed true.
    gameObject()->UpdateActiveInHierarchy(parent_ ? parent_->gameObject()->activeInHierarchy() : true);
}

}  // namespace platform
