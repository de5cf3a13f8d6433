#pragma once
// Draws the world with OpenGL 3.3 (core profile) through the main camera: the sky colour, lit opaque
// meshes (one directional light plus ambient), then sprites, lines, trails, particles and debug shapes
// blended on top. Needs a current GL context: the window makes it and calls Draw() in its draw phase.

#include <cstdint>
#include <vector>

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
    // The vertices the last Draw sent to the GPU (world triangles, lines and debug shapes).
    size_t VerticesUploaded() const { return verticesUploaded_; }

  private:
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
    void Upload(const std::vector<DrawVertex>& vertices);
    void DrawList(const SceneDrawList& list, const Matrix4x4& viewProj);
    FigureTarget* TargetFor(const FigureView& view, int width, int height);

    int width_ = 1;
    int height_ = 1;
    unsigned program_ = 0;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    int uViewProj_ = -1;
    int uLightDir_ = -1;
    int uLightColor_ = -1;
    int uAmbient_ = -1;
    uint32_t debugListener_ = 0;
    std::vector<DebugDraw::Shape> debugShapes_;
    SceneDrawList list_;        // rebuilt in place every frame
    SceneDrawList figureList_;  // the same for each figure drawn
    std::vector<FigureTarget> figureTargets_;
    size_t verticesUploaded_ = 0;
};

}  // namespace platform
