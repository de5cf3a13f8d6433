#pragma once
// What the world looks like this frame, built without any graphics API, so tests can read it; the window's
// GL renderer only draws it.
//
// Meshes are not copied into the list: a mesh is drawn for an object, whose placement and colour sit in
// `objects` (the frame's per-object data, one buffer on the GPU), while the mesh's own vertices stay on the
// GPU from frame to frame. What changes shape every frame (sprites, lines, trails, particles, debug shapes)
// comes as world-space vertices with a zero normal (unlit).
//
// A mesh whose material has the "_EMISSION" keyword carries its emission colour in its object (the
// renderer's property block's "_EmissionColor" when set, else the material's), added after lighting.
//
// Opaque meshes come first, grouped by mesh (and by mirroring); the objects of a group are consecutive in
// `objects`, in scene order. Transparent draws (alpha below 1 or a blended queue, sprites, effects) are
// sorted by sorting layer, then order in layer, then far to near.
//
// Front faces wind clockwise seen from outside (a left-handed frame, see PrimitiveMeshes): opaque meshes are
// drawn with their back faces culled, the faces of mirrored objects (a matrix with a negative determinant)
// winding the other way; transparent meshes show both faces, as glass does.
//
// Mesh pointers are valid until the scene changes (the frame the list was built in).

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace platform {

class Camera;
class FigureView;
class Mesh;

struct DrawVertex {
    Vector3 position;
    Vector3 normal;
    Color color;
    Vector3 emission;  // red, green, blue added after lighting; zero for most surfaces
};

// One object a mesh is drawn for: its object-to-world matrix, the matrix its normals go through (only its
// upper 3 x 3 is used, and the results are normalised), its surface colour and emission.
struct DrawObject {
    Matrix4x4 model;
    Matrix4x4 normal;
    Color color;
    Vector3 emission;
};

// A mesh drawn once for each of objects[firstObject .. firstObject + objectCount).
struct MeshBatch {
    const Mesh* mesh = nullptr;
    uint32_t firstObject = 0;
    uint32_t objectCount = 0;
    bool mirrored = false;
};

// One transparent draw: a mesh for one object, or (mesh null) a stretch of `vertices`.
struct TransparentDraw {
    const Mesh* mesh = nullptr;
    uint32_t object = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
};

struct SceneDrawList {
    std::vector<DrawObject> objects;
    std::vector<MeshBatch> opaque;
    std::vector<TransparentDraw> transparent;  // in drawing order
    std::vector<DrawVertex> vertices;          // triangles of the transparent draws without a mesh
    std::vector<DrawVertex> lines;             // segments (debug shapes)
    Vector3 lightDirection{0.3f, -1.0f, 0.5f};
    Color lightColor = Color::White();
    Color ambient;
    Color sky;
    int renderersDrawn = 0;

    // From the current runtime's objects, seen from `camera` (needed to face billboards and ribbons). The
    // figures of figure views are left out.
    static SceneDrawList Build(const Camera& camera);
    // The same into a list that is kept from frame to frame (the window's): its storage is reused.
    static void Build(const Camera& camera, SceneDrawList& into);
    // Only the view's figure (the renderers at and below it, while it is active), in the figure's own space,
    // faced from the view's camera; the light is turned into that space too.
    static void BuildFigure(const FigureView& view, SceneDrawList& into);
};

}  // namespace platform
