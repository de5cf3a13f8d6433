#pragma once
// Shows a built-in shape or its own triangle mesh with its materials.

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveType.h"
#include "platform/render/Renderer.h"

namespace platform {

class MeshRenderer final : public RegisteredComponent<MeshRenderer, Renderer> {
  public:
    MeshRenderer() : RegisteredComponent(Kind::Mesh) {}
    PrimitiveType primitive = PrimitiveType::Cube;
    // Shown when primitive is PrimitiveType::Mesh.
    std::shared_ptr<Mesh> mesh;

    // The triangles drawn: the primitive's shared mesh, or `mesh` (none when it is missing or invalid).
    std::shared_ptr<const Mesh> drawnMesh() const;
};

}  // namespace platform
