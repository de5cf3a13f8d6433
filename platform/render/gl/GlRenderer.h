#pragma once
// Draws the world with OpenGL 3.3 (core profile) through the main camera: the sky colour, lit opaque
// meshes (one directional light plus ambient), then transparent meshes, sprites, lines, trails, particles
// and debug shapes blended on top. Needs a current GL context: the window makes it and calls Draw() in its
// draw phase.
//
// Each mesh is sent to the GPU once, the first time it is drawn (again only when it changes, see
// Mesh::MarkChanged), and drawn from there with its objects' matrices: every frame sends only the
// per-object data (one buffer) and the vertices of what changes shape every frame. A mesh not drawn for
// a while gives its GPU copy back.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/SceneDrawList.h"

namespace platform {

class FigureView;

class GlRenderer final : public FrameSystem {
  public:
    // Null (after logging why) when the shaders cannot be built.
    static std::unique_ptr<GlRenderer> Create();
    ~GlRenderer() override;

    // The pixel size of the framebuffer drawn into (the window sets it before each Draw).
    void SetFramebufferSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void Draw() override;
    // Draws the view's figure into a texture of the given pixel size, cleared transparent around the
    // figure, and returns the texture (0 when nothing could be drawn). Each view keeps its own texture, valid
    // until it draws again; the framebuffer and viewport bound before are bound again afterwards.
    unsigned DrawFigure(const FigureView& view, int width, int height);

    // What was sent to the GPU since the last Draw began (the world's and the figures' drawn since): mesh
    // vertices (only for meshes new to the GPU or changed), and the vertices made this frame (sprites,
    // ribbons, particles, debug shapes).
    size_t StaticVerticesUploaded() const { return staticVerticesUploaded_; }
    size_t DynamicVerticesUploaded() const { return dynamicVerticesUploaded_; }
    // Meshes held on the GPU.
    size_t MeshesHeld() const { return meshes_.size(); }

  private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        unsigned revision = 0;
        size_t vertexCount = 0, indexCount = 0;  // of the Mesh, to notice edits
        int drawCount = 0;                       // indices, or vertices when not indexed
        bool indexed = true;
        int lastFrame = 0;  // of this renderer's frames, the last it was drawn in
    };
    struct FigureTarget {
        InstanceId view = 0;
        int lastFrame = 0;
        int width = 0;
        int height = 0;
        unsigned fbo = 0;
        unsigned texture = 0;
        unsigned depth = 0;
        bool complete = false;  // false: not drawn into until its size changes
    };

    GlRenderer() = default;
    // The mesh's GPU copy, sent (or sent again) when needed; null for a mesh with nothing to draw.
    const GpuMesh* MeshOnGpu(const Mesh& mesh);
    void Send(const Mesh& mesh, GpuMesh& gpu);
    void Release(GpuMesh& gpu);
    void UploadObjects(const std::vector<DrawObject>& objects);
    // Binds the mesh for a draw of the objects from firstObject on (one an instance).
    void BindObjects(const GpuMesh& gpu, uint32_t firstObject);
    void UploadVertices(const SceneDrawList& list);
    void DrawList(const SceneDrawList& list, const Matrix4x4& viewProj);
    FigureTarget* TargetFor(const FigureView& view, int width, int height);

    int width_ = 1;
    int height_ = 1;
    // Meshes: positions and normals, placed by the per-object buffer.
    unsigned meshProgram_ = 0;
    int uMeshViewProj_ = -1, uMeshLightDir_ = -1, uMeshLightColor_ = -1, uMeshAmbient_ = -1;
    unsigned objectBuffer_ = 0;
    // World-space vertices made this frame.
    unsigned vertexProgram_ = 0;
    int uViewProj_ = -1, uLightDir_ = -1, uLightColor_ = -1, uAmbient_ = -1;
    unsigned vao_ = 0, vbo_ = 0;
    size_t vboCapacity_ = 0, objectCapacity_ = 0;  // bytes

    std::unordered_map<InstanceId, GpuMesh> meshes_;
    int frame_ = 0;
    std::vector<float> objectData_;  // the per-object buffer's contents, rebuilt in place every frame
    uint32_t debugListener_ = 0;
    std::vector<DebugDraw::Shape> debugShapes_;
    SceneDrawList list_;        // rebuilt in place every frame
    SceneDrawList figureList_;  // the same for each figure drawn
    std::vector<FigureTarget> figureTargets_;
    size_t staticVerticesUploaded_ = 0;
    size_t dynamicVerticesUploaded_ = 0;
};

}  // namespace platform
