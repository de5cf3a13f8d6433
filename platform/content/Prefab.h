#pragma once
// A template: one object tree read from a content file (Resources::LoadTemplate("Prefabs/Coin")), checked
// when loaded and instantiated any number of times (Instantiate.h). Components keep templates in fields as
// std::shared_ptr<Prefab> ({"prefab": "Prefabs/Coin"} in content). One shared object per file.
//
// File form (content/Prefabs/Coin.json):
//   {"name": "Coin", "tag": "Untagged", "layer": 0, "active": true, "id": 1,
//    "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "CoinVXT", "id": 2, "enabled": true, "fields": {"value": 5, "body": {"ref":
//    3}}}], "children": [ ...trees of the same form... ]}
// Every member is optional. "id"s are local to the file (objects and components share one space) and
// references {"ref": id} are remapped to the new copies on each instantiation. Rotation is Euler degrees.
//
// A tree (or a scene) may place another template: {"template": "Prefabs/House", "name": "House 2",
// "transform": {"position": [8, 0, 0]}, "active": true, "id": 9, "children": [...]}. The placed template
// keeps its own ids; the placing node gives only the root's name, tag, layer, the parts of its pose it
// names, its active flag, extra children and root field values (below), has no components, and its id
// refers to the placed root (so {"ref": 9} also gives that root's components). Placing nests at most 8
// deep. Root field values go by component type, "fields": {"PoliceBotVXT": {"defaultReady": false,
// "patrolArea": {"ref": 12}}}: they are read after the template's own (so they win) and refer to the
// placing file's ids; a type the root does not carry fails the check.
//
// Templates made at run time are live objects: Instantiate(GameObject*) clones them through the same field
// descriptions.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"

namespace platform {

class Prefab final : public Object {
  public:
    Prefab(std::string contentPath, nlohmann::json tree)
        : contentPath_(std::move(contentPath)), tree_(std::move(tree)) {}

    // "Prefabs/Coin"
    const std::string& contentPath() const { return contentPath_; }
    // The checked object tree, as read.
    const nlohmann::json& tree() const { return tree_; }

  private:
    std::string contentPath_;
    nlohmann::json tree_;
};

}  // namespace platform
