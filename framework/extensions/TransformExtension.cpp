/*
 * Moves, turns, filters and searches transforms through static functions that keep no state
 * between calls. The axis setters read a whole vector, replace one component and write it back.
 * The single-result finds and the collecting finds differ only in the predicate they pass to two
 * shared walkers, one breadth-first and one depth-first, so a change to a walker reaches every
 * find built on it. Raw pointers are used without a null test and must be valid; only the
 * converters that take handles skip entries that are gone.
 */
#include "framework/extensions/TransformExtension.h"

#include <functional>

#include "framework/extensions/QueueExtension.h"
#include "platform/navigation/NavMesh.h"

namespace ZOVExtension {

using platform::Quaternion;
using platform::Vector3;

namespace {
// Takes v by value, so the caller's vector stays as it was and the changed copy is returned. The
// axis is 0 for x, 1 for y and 2 for z.
Vector3 With(Vector3 v, int axis, float value) {
    v[axis] = value;
    return v;
}
// A case-sensitive substring test. An empty part is found in any name, so it matches everything.
bool Contains(const std::string& name, const std::string& part) {
    return name.find(part) != std::string::npos;
}

using Match = std::function<bool(const platform::Transform*)>;

// The queue holds transforms still to be tested, nearest level first. With children A and B, and
// A1 under A, the order is A, B, A1, so a match in B wins over one in A1. Returns null when the
// queue runs dry.
platform::GameObject* BreadthFirst(const platform::Transform* root, const Match& match) {
    std::queue<platform::Transform*> queue = TransformExtension::ChildsQueue(root);
    while (!queue.empty()) {
        platform::Transform* t = queue.front();
        queue.pop();
        if (match(t)) return t->gameObject();
        // Children join the queue only after their parent failed the test, so nothing below a
        // match is ever visited.
        std::queue<platform::Transform*> children = TransformExtension::ChildsQueue(t);
        QueueExtension::AddRange(queue, children);
    }
    return nullptr;
}

// Appends to out without clearing it. The descent does not depend on the match: a child that
// matches is still searched for further matches below it, and a child that fails does not hide its
// own children.
void DepthFirst(const platform::Transform* root, const Match& match, std::vector<platform::Transform*>& out) {
    // The child count is read again each step: a match may not change the tree, but this stays in bounds.
    for (int i = 0; i < root->childCount(); ++i) {
        platform::Transform* child = root->GetChild(i);
        if (match(child)) out.push_back(child);
        if (child->childCount() > 0) DepthFirst(child, match, out);
    }
}

std::vector<platform::GameObject*> Objects(const std::vector<platform::Transform*>& ts) {
    std::vector<platform::GameObject*> out;
    out.reserve(ts.size());
    for (auto* t : ts) out.push_back(t->gameObject());
    return out;
}

// Collects transforms first and maps them to their objects afterwards, so the result keeps the
// order of the walk.
std::vector<platform::GameObject*> CollectObjects(const platform::Transform* root, const Match& match) {
    std::vector<platform::Transform*> found;
    DepthFirst(root, match, found);
    return Objects(found);
}
}  // namespace

// The pattern of all the axis setters: the other two components are written back as they were just
// read. Setting x to 5 on (1, 2, 3) stores (5, 2, 3).
void TransformExtension::SetLocalPositionX(Transform* t, float v) {
    t->SetLocalPosition(With(t->localPosition(), 0, v));
}
void TransformExtension::SetLocalPositionY(Transform* t, float v) {
    t->SetLocalPosition(With(t->localPosition(), 1, v));
}
void TransformExtension::SetLocalPositionZ(Transform* t, float v) {
    t->SetLocalPosition(With(t->localPosition(), 2, v));
}
void TransformExtension::SetPositionX(Transform* t, float v) {
    t->SetPosition(With(t->position(), 0, v));
}
void TransformExtension::SetPositionY(Transform* t, float v) {
    t->SetPosition(With(t->position(), 1, v));
}
void TransformExtension::SetPositionZ(Transform* t, float v) {
    t->SetPosition(With(t->position(), 2, v));
}
void TransformExtension::SetLocalScaleX(Transform* t, float v) {
    t->SetLocalScale(With(t->localScale(), 0, v));
}
void TransformExtension::SetLocalScaleY(Transform* t, float v) {
    t->SetLocalScale(With(t->localScale(), 1, v));
}
void TransformExtension::SetLocalScaleZ(Transform* t, float v) {
    t->SetLocalScale(With(t->localScale(), 2, v));
}
void TransformExtension::SetEulerAngleX(Transform* t, float v) {
    t->SetEulerAngles(With(t->eulerAngles(), 0, v));
}
void TransformExtension::SetEulerAngleY(Transform* t, float v) {
    t->SetEulerAngles(With(t->eulerAngles(), 1, v));
}
void TransformExtension::SetEulerAngleZ(Transform* t, float v) {
    t->SetEulerAngles(With(t->eulerAngles(), 2, v));
}
void TransformExtension::SetLocalEulerAngleX(Transform* t, float v) {
    t->SetLocalEulerAngles(With(t->localEulerAngles(), 0, v));
}
void TransformExtension::SetLocalEulerAngleY(Transform* t, float v) {
    t->SetLocalEulerAngles(With(t->localEulerAngles(), 1, v));
}
void TransformExtension::SetLocalEulerAngleZ(Transform* t, float v) {
    t->SetLocalEulerAngles(With(t->localEulerAngles(), 2, v));
}

// Dropping the height difference keeps a character upright when the target is above or below it.
// From (0, 0, 0) to (3, 7, 4) the facing direction is (3, 0, 4).
Quaternion TransformExtension::GetCharacterLookRotation(const Transform* t, const Vector3& target) {
    const Vector3 p = t->position();
    const Vector3 flat{target.x - p.x, 0.0f, target.z - p.z};
    // The limit is on the squared length, so it stands for a horizontal offset of 0.00001. Below
    // it the direction would be too short to define a heading.
    if (flat.SqrMagnitude() < 1e-10f) return t->rotation();
    return Quaternion::LookRotation(flat, Vector3::Up());
}

Quaternion TransformExtension::GetCharacterLookRotation(const Transform* t, const Transform* target) {
    return GetCharacterLookRotation(t, target->position());
}

// Sets the rotation in one step, with no smoothing over time.
void TransformExtension::CharacterLook(Transform* t, const Transform* target) {
    t->SetRotation(GetCharacterLookRotation(t, target));
}

// Compares squares to avoid a square root. The border counts as inside, and since range is
// squared, its sign has no effect.
bool TransformExtension::IsInRange(const Transform* t, const Vector3& target, float range) {
    return (t->position() - target).SqrMagnitude() <= range * range;
}

// Both borders are excluded, unlike in IsInRange. With limits 2 and 5, a squared distance must lie
// strictly between 4 and 25. A minimum of 0 still drops a transform that sits exactly at position.
// The input order is kept.
std::vector<platform::Transform*> TransformExtension::InRange(const std::vector<Transform*>& list,
                                                              const Vector3& position, float minDistance,
                                                              float maxDistance) {
    std::vector<Transform*> out;
    for (Transform* t : list) {
        const float d2 = (t->position() - position).SqrMagnitude();
        if (minDistance * minDistance < d2 && d2 < maxDistance * maxDistance) out.push_back(t);
    }
    return out;
}

// Keeps what lies strictly beyond distance; a transform exactly on the border is left out here and
// accepted by IsInRange.
std::vector<platform::Transform*> TransformExtension::OutRange(const std::vector<Transform*>& list,
                                                               const Vector3& position, float distance) {
    std::vector<Transform*> out;
    for (Transform* t : list)
        if ((t->position() - position).SqrMagnitude() > distance * distance) out.push_back(t);
    return out;
}

// Skipped entries leave no gap, so the result can be shorter than the list and its indexes need
// not line up with it.
std::vector<Vector3> TransformExtension::ToVectors(const std::vector<platform::Handle<Transform>>& list) {
    std::vector<Vector3> out;
    for (const auto& h : list)
        if (const Transform* t = h.Get()) out.push_back(t->position());
    return out;
}

// As in ToVectors, entries that are gone shorten the result, so do not pair it with the input by
// index.
std::vector<platform::Transform*> TransformExtension::ToTransforms(
    const std::vector<platform::Handle<GameObject>>& list) {
    std::vector<Transform*> out;
    for (const auto& h : list)
        if (const GameObject* go = h.Get()) out.push_back(go->transform());
    return out;
}

// Direct children only, in index order. BreadthFirst uses it both to seed its search and to expand
// each transform it has tested.
std::queue<platform::Transform*> TransformExtension::ChildsQueue(const Transform* t) {
    std::queue<Transform*> q;
    for (int i = 0; i < t->childCount(); ++i) q.push(t->GetChild(i));
    return q;
}

// A snapshot of the direct children, so a caller can loop over it while reparenting or removing
// children without shifting the indexes it is walking.
std::vector<platform::Transform*> TransformExtension::ChildrenList(const Transform* t) {
    std::vector<Transform*> out;
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i));
    return out;
}

// Tests each direct child's own activeSelf flag and looks no deeper.
std::vector<platform::Transform*> TransformExtension::ActiveChilds(const Transform* t) {
    std::vector<Transform*> out;
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->activeSelf()) out.push_back(t->GetChild(i));
    return out;
}

// The name must match in full and in case. The lambda may capture by reference because the search
// ends before this call returns.
platform::GameObject* TransformExtension::FindObjectByName(const Transform* t, const std::string& name) {
    return BreadthFirst(t, [&](const Transform* x) { return x->gameObject()->name() == name; });
}
platform::GameObject* TransformExtension::FindObjectByNameContain(const Transform* t,
                                                                  const std::string& name) {
    return BreadthFirst(t, [&](const Transform* x) { return Contains(x->gameObject()->name(), name); });
}
platform::GameObject* TransformExtension::FindObjectWithTag(const Transform* t, const std::string& tag) {
    return BreadthFirst(t, [&](const Transform* x) { return x->gameObject()->CompareTag(tag); });
}

std::vector<platform::GameObject*> TransformExtension::FindObjectsByName(const Transform* t,
                                                                         const std::string& name) {
    return CollectObjects(t, [&](const Transform* x) { return x->gameObject()->name() == name; });
}
std::vector<platform::GameObject*> TransformExtension::FindObjectsByNameContain(const Transform* t,
                                                                                const std::string& name) {
    return CollectObjects(t, [&](const Transform* x) { return Contains(x->gameObject()->name(), name); });
}
// Passes an empty exclusion list, so one matching name part is enough to keep an object.
std::vector<platform::GameObject*> TransformExtension::FindObjectsByNameContain(
    const Transform* t, const std::vector<std::string>& names) {
    return FindObjectsByNameContain(t, names, {});
}
// An object is kept when its name contains at least one entry of names and none of exceptNames.
// With names {"Door"} and exceptNames {"Locked"}, "DoorA" is kept and "DoorLocked" is not. An
// empty names list finds nothing. Exclusion applies to the object alone; its children are still
// tested.
std::vector<platform::GameObject*> TransformExtension::FindObjectsByNameContain(
    const Transform* t, const std::vector<std::string>& names, const std::vector<std::string>& exceptNames) {
    return CollectObjects(t, [&](const Transform* x) {
        const std::string& n = x->gameObject()->name();
        bool any = false;
        for (const auto& s : names) any = any || Contains(n, s);
        for (const auto& s : exceptNames)
            if (Contains(n, s)) return false;
        return any;
    });
}
std::vector<platform::GameObject*> TransformExtension::FindObjectsWithTag(const Transform* parent,
                                                                          const std::string& tag) {
    return CollectObjects(parent, [&](const Transform* x) { return x->gameObject()->CompareTag(tag); });
}
// Calls DepthFirst directly because the transforms themselves are wanted, not their objects.
std::vector<platform::Transform*> TransformExtension::FindTransformsWithTag(const Transform* parent,
                                                                            const std::string& tag) {
    std::vector<Transform*> out;
    DepthFirst(
        parent, [&](const Transform* x) { return x->gameObject()->CompareTag(tag); }, out);
    return out;
}

// Adds up the straight pieces between neighbouring corners. A result of 0 is ambiguous: it means
// either no path or a path of no length, so it cannot serve alone as a sign of arrival.
float TransformExtension::TotalNavmeshPathMagnitude(const Transform* target, const Vector3& destination) {
    platform::NavMeshPath path;
    if (!platform::NavMesh::CalculatePath(target->position(), destination, platform::NavMesh::kAllAreas,
                                          path))
        return 0.0f;
    float total = 0.0f;
    for (size_t i = 1; i < path.corners.size(); ++i)
        total += Vector3::Distance(path.corners[i - 1], path.corners[i]);
    return total;
}

}  // namespace ZOVExtension
