/*
 * Checks a mesh's index list and optional normals for drawing, and measures the box around its
 * vertices.
 */
#include "platform/render/Mesh.h"

namespace platform {

bool Mesh::IsValid() const {
    if (triangles.size() % 3 != 0) return false;
    if (!normals.empty() && normals.size() != vertices.size()) return false;
    for (int i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
    return true;
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starting at the first vertex keeps the origin out of the box unless the mesh reaches it.
    Bounds b{vertices.front(), Vector3::Zero()};
    for (const Vector3& v : vertices) b.Encapsulate(v);
    return b;
}

}  // namespace platform
