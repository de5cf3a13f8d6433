/*
 * Turns a template, prefab or live object, into new objects and reports failure as a null pointer.
 * The four public overloads only choose the source and whether a pose is given; FromPrefab and
 * FromLive refuse a null source, and Make runs the build they hand it inside a batch. The trees
 * themselves come from BuildTrees and CloneTree, whose exceptions Make logs.
 */
#include "platform/content/Instantiate.h"

#include <optional>
#include <stdexcept>

#include "platform/content/ObjectTree.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// `build` is called before Make returns, so the callers' lambdas may capture their arguments by
// reference.
template <class F>
GameObject* Make(const char* what, const std::optional<Pose>& pose, F&& build) {
    // The pose goes on inside the batch, so creation steps already see the final placement.
    Runtime& rt = Runtime::Current();
    rt.BeginBatch();
    GameObject* go = nullptr;
    try {
        go = build();
        // The root already sits under its parent here; setting the pose earlier would let the
        // parenting change it.
        if (go && pose) go->transform()->SetPositionAndRotation(pose->position, pose->rotation);
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + ": " + e.what());
        go = nullptr;
    }
    // Reached after a caught exception as well, so BeginBatch keeps its matching EndBatch.
    rt.EndBatch();
    return go;
}

GameObject* FromPrefab(const std::shared_ptr<Prefab>& prefab, Transform* parent,
                       const std::optional<Pose>& pose) {
    if (!prefab) {
        Log::Error("Instantiate: the template is none");
        return nullptr;
    }
    return Make("Instantiate", pose, [&] {
        // One root goes in, so the result holds exactly one object and front() is valid.
        return detail::BuildTrees(prefab->contentPath() + ".json", {detail::TreeRoot{&prefab->tree(), ""}},
                                  parent)
            .front();
    });
}

GameObject* FromLive(GameObject* original, Transform* parent, const std::optional<Pose>& pose) {
    if (!original) {
        Log::Error("Instantiate: the object to copy is none");
        return nullptr;
    }
    return Make("Instantiate", pose, [&] { return detail::CloneTree(original, parent); });
}

}  // namespace

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent) {
    return FromPrefab(prefab, parent, std::nullopt);
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent, const Vector3& position,
                        const Quaternion& rotation) {
    return FromPrefab(prefab, parent, Pose{position, rotation});
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    return FromLive(original, parent, std::nullopt);
}

GameObject* Instantiate(GameObject* original, Transform* parent, const Vector3& position,
                        const Quaternion& rotation) {
    return FromLive(original, parent, Pose{position, rotation});
}

}  // namespace platform
