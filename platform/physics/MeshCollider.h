#pragma once
// A triangle mesh in the object's space. Hollow for queries: a cast from inside hits the surface.
#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

class MeshCollider : public Collider {
  public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle

    // Replaces the mesh; use this (or MarkMeshChanged after editing the fields) once the collider is live.
    void SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles) {
        vertices = std::move(newVertices);
        triangles = std::move(newTriangles);
        MarkMeshChanged();
    }
    void MarkMeshChanged() {
        ++version_;
        MarkShapeChanged();
    }

    std::string TypeName() const override { return "MeshCollider"; }
    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Mesh;
        s.vertices = &vertices;
        s.triangles = &triangles;
        s.meshVersion = version_;
        return s;
    }

  private:
    uint64_t version_ = 1;
};

}  // namespace platform
