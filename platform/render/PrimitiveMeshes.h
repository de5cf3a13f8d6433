#pragma once
// Triangle meshes of the built-in shapes (PrimitiveType.h), made once and shared.

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveType.h"

namespace platform {

class PrimitiveMeshes {
  public:
    // None for PrimitiveType::Mesh.
    static std::shared_ptr<const Mesh> Get(PrimitiveType type);
    static std::shared_ptr<Mesh> Build(PrimitiveType type);
};

}  // namespace platform
