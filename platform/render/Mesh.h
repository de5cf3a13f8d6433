#pragma once
// A triangle mesh asset: vertex positions (object space), optional per-vertex normals, and triangles as
// index triples. Shared by every renderer that shows it.
//
// The window keeps a copy of each mesh it draws on the GPU, sent once. After editing the lists of a mesh
// that may have been drawn, call MarkChanged() so that the copy is sent again (a change in the number of
// vertices or triangles is noticed without it).

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"

namespace platform {

class Mesh final : public Object {
  public:
    Mesh() = default;
    explicit Mesh(std::string meshName) { SetName(std::move(meshName)); }

    std::vector<Vector3> vertices;
    // Empty: flat normals per triangle when drawn.
    std::vector<Vector3> normals;
    std::vector<int> triangles;

    // False when the index list is not whole triples or an index is out of range.
    bool IsValid() const;
    Bounds bounds() const;

    void MarkChanged() { ++revision_; }
    // Counts MarkChanged calls.
    unsigned revision() const { return revision_; }

  private:
    unsigned revision_ = 0;
};

}  // namespace platform
