#pragma once
// Making objects from templates. Two kinds of template, one call:
//   - a Prefab loaded from content (Resources::LoadTemplate, or a std::shared_ptr<Prefab> field filled from
//     {"prefab": "Prefabs/X"}): its tree is built anew each time, references {"ref": id} point at the copy;
//   - a live object (a template made at run time, often parked inactive): cloned through the registered
//     fields of its components; references inside its tree point at the copy, references outside are kept.
// Every object keeps its own active flag, name, tag and layer. All objects and fields exist before any
// creation step runs; when the copy is active, its creation steps run before the call returns (inside a
// scene build or another batch, when that closes). A copy of an inactive template stays inactive and is
// created on its first activation.
//
// Without a position the root keeps the template's local pose under `parent` (null: a root of the active
// scene); with one, position and rotation are world values. Returns null after logging why when the
// template is none or cannot be built; nothing is left behind then. The pointer is valid for this frame.

#include <memory>

#include "platform/content/Prefab.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent, const Vector3& position,
                        const Quaternion& rotation);
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Transform* parent, const Vector3& position,
                        const Quaternion& rotation);

}  // namespace platform
