#pragma once
// Internal to platform/content (no compatibility promise): checking and building object trees read from
// content, and cloning live trees. Everything here throws on bad data (ContentError for content, runtime
// errors for objects that cannot be cloned) and leaves no object behind when it does.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"

namespace platform::detail {

// One root tree of a file and its field path inside the file ("" for a template, "objects[2]" in a scene).
struct TreeRoot {
    const nlohmann::json* tree = nullptr;
    std::string path;
};

// Checks form, types, records and local references of trees that share one file (one id space).
void CheckTrees(const std::string& file, const std::vector<TreeRoot>& roots);

// Makes the objects of the trees under `parent` (null: roots of the active scene) inside one batch, so
// creation steps run after every object and field exists. Returns the new roots in order.
std::vector<GameObject*> BuildTrees(const std::string& file, const std::vector<TreeRoot>& roots,
                                    Transform* parent);

// A copy of a live tree through the registered fields: references into the tree point at the copies,
// references outside it are kept.
GameObject* CloneTree(GameObject* source, Transform* parent);

}  // namespace platform::detail
