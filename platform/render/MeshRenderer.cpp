/*
 * Chooses between a cached built-in shape and the renderer's own mesh.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/PrimitiveMeshes.h"

namespace platform {

std::shared_ptr<const Mesh> MeshRenderer::drawnMesh() const {
    if (primitive != PrimitiveType::Mesh) return PrimitiveMeshes::Get(primitive);
    // Checked on each call, because the mesh's public lists can change after it is assigned.
    if (!mesh || !mesh->IsValid()) return nullptr;
    return mesh;
}

}  // namespace platform
