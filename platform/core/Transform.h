#pragma once
// Position, rotation and scale of a scene object, with a parent and ordered children.
// Y up, Z forward, X right. Euler angles in degrees, applied Z, then X, then Y; read back in [0, 360).

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

namespace detail {
// Kept in step with a transform's world pose (the collision world links one per collider): PoseChanged runs
// when a write to the transform, or to one of its ancestors, changes its world pose. A change is reported
// at least once until the transform's pose is next read, and not necessarily again before that: a watch
// reads the pose when it acts on the report. Linked and unlinked by its owner; it must not outlive its
// link.
class PoseWatch {
  public:
    virtual void PoseChanged() = 0;

  protected:
    virtual ~PoseWatch() = default;

  private:
    friend class platform::Transform;
    PoseWatch* nextWatch_ = nullptr;
};
}  // namespace detail

class Transform final : public Component {
  public:
    Transform* parent() const { return parent_; }
    // Re-parenting keeps the world pose by default and appends as the last child. Null makes a root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    // A direct child by name, or a path "a/b/c" through children.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f, Vector3::Up())); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::Up()) {
        if (target) LookAt(target->position(), worldUp);
    }

    // Set when this transform's pose is written, and when an ancestor's is while this one's world pose was
    // up to date (read since its last change); users clear it.
    bool hasChanged = true;

    // See detail::PoseWatch.
    void LinkPoseWatch(detail::PoseWatch* watch);
    void UnlinkPoseWatch(detail::PoseWatch* watch);

  private:
    friend class GameObject;
    friend class Runtime;
    Transform() = default;

    void MarkDirty();
    void TellWatches() const {
        for (detail::PoseWatch* w = watches_; w; w = w->nextWatch_) w->PoseChanged();
    }
    void RemoveFromParent();

    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 world_ = Matrix4x4::Identity();
    mutable Quaternion worldRotation_ = Quaternion::Identity();
    mutable bool dirty_ = true;
    detail::PoseWatch* watches_ = nullptr;
};

}  // namespace platform
