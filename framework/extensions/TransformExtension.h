#pragma once
// Operations on transforms: axis setters, character look rotations, range filters, child lists and finds.
// Finds never test the root itself: the single-result finds search breadth-first (a shallower match wins),
// the collecting finds walk depth-first in pre-order.

#include <queue>
#include <string>
#include <vector>

#include "framework/extensions/IEnumerableExtension.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace ZOVExtension {

class TransformExtension {
  public:
    using Transform = platform::Transform;
    using GameObject = platform::GameObject;
    using Vector3 = platform::Vector3;
    using Quaternion = platform::Quaternion;

    static void SetLocalPositionX(Transform* t, float value);
    static void SetLocalPositionY(Transform* t, float value);
    static void SetLocalPositionZ(Transform* t, float value);
    static void SetPositionX(Transform* t, float value);
    static void SetPositionY(Transform* t, float value);
    static void SetPositionZ(Transform* t, float value);
    static void SetLocalScaleX(Transform* t, float value);
    static void SetLocalScaleY(Transform* t, float value);
    static void SetLocalScaleZ(Transform* t, float value);
    static void SetEulerAngleX(Transform* t, float value);
    static void SetEulerAngleY(Transform* t, float value);
    static void SetEulerAngleZ(Transform* t, float value);
    static void SetLocalEulerAngleX(Transform* t, float value);
    static void SetLocalEulerAngleY(Transform* t, float value);
    static void SetLocalEulerAngleZ(Transform* t, float value);

    // A turn about the vertical axis toward target, the height difference ignored. With no horizontal
    // offset there is no direction to face: the current rotation is kept.
    static Quaternion GetCharacterLookRotation(const Transform* t, const Vector3& target);
    static Quaternion GetCharacterLookRotation(const Transform* t, const Transform* target);
    static void CharacterLook(Transform* t, const Transform* target);

    static bool IsInRange(const Transform* t, const Vector3& target, float range);
    static std::vector<Transform*> InRange(const std::vector<Transform*>& list, const Vector3& position,
                                           float minDistance, float maxDistance);
    static std::vector<Transform*> OutRange(const std::vector<Transform*>& list, const Vector3& position,
                                            float distance);

    template <class Seq>
    static auto Nearest(const Seq& components, const Vector3& target) {
        return IEnumerableExtension::MinBy(
            components, [&](const auto* c) { return Vector3::Distance(c->transform()->position(), target); });
    }
    template <class Seq>
    static auto Furthest(const Seq& components, const Vector3& target) {
        return IEnumerableExtension::MaxBy(
            components, [&](const auto* c) { return Vector3::Distance(c->transform()->position(), target); });
    }

    // Handles stand for entries that may have been destroyed; those are skipped.
    static std::vector<Vector3> ToVectors(const std::vector<platform::Handle<Transform>>& list);
    static std::vector<Transform*> ToTransforms(const std::vector<platform::Handle<GameObject>>& list);
    template <class C>
    static std::vector<Transform*> ToTransforms(const std::vector<C*>& components) {
        std::vector<Transform*> out;
        out.reserve(components.size());
        for (const auto* c : components) out.push_back(c->transform());
        return out;
    }

    static std::queue<Transform*> ChildsQueue(const Transform* t);
    static std::vector<Transform*> ChildrenList(const Transform* t);
    static std::vector<Transform*> ActiveChilds(const Transform* t);

    static GameObject* FindObjectByName(const Transform* t, const std::string& name);
    static GameObject* FindObjectByNameContain(const Transform* t, const std::string& name);
    static GameObject* FindObjectWithTag(const Transform* t, const std::string& tag);
    static std::vector<GameObject*> FindObjectsByName(const Transform* t, const std::string& name);
    static std::vector<GameObject*> FindObjectsByNameContain(const Transform* t, const std::string& name);
    static std::vector<GameObject*> FindObjectsByNameContain(const Transform* t,
                                                             const std::vector<std::string>& names);
    static std::vector<GameObject*> FindObjectsByNameContain(const Transform* t,
                                                             const std::vector<std::string>& names,
                                                             const std::vector<std::string>& exceptNames);
    static std::vector<GameObject*> FindObjectsWithTag(const Transform* parent, const std::string& tag);
    static std::vector<Transform*> FindTransformsWithTag(const Transform* parent, const std::string& tag);

    // Path length over all areas between the raw positions (no snapping); 0 when no path is found.
    static float TotalNavmeshPathMagnitude(const Transform* target, const Vector3& destination);
};

}  // namespace ZOVExtension
