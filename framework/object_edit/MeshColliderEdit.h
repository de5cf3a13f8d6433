#pragma once
// Holds the renderers whose meshes a collider edit uses while authoring; the built game does nothing
// with it.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace ZOVExtension {

class MeshColliderEdit : public platform::Component {
  public:
    std::vector<platform::Handle<platform::GameObject>> renderers;
};

}  // namespace ZOVExtension
