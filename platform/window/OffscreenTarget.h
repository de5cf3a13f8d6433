#pragma once
// Drawing without a screen: an OpenGL 3.3 context of SDL's off-screen video driver (no display server
// needed) and a framebuffer of its own, into which the window's renderers (GlRenderer for the world,
// ImGuiUiLayer for the UI, the UI's figures by the world renderer) draw a frame of the current runtime. For
// measuring the cost of drawing beside the simulation (bench/) and for tests of what is drawn; the game's
// window never uses this driver.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/math/Color.h"

namespace platform {

class GlRenderer;
class ImGuiUiLayer;

class OffscreenTarget {
  public:
    // Null when no off-screen GL 3.3 context can be made; why says what failed.
    static std::unique_ptr<OffscreenTarget> Open(int width, int height, std::string* why = nullptr);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Draws the world through the main camera, then the UI, and waits until the GPU has finished them.
    void Draw();
    // The vertices the last Draw sent to the GPU: of meshes (new to the GPU or changed), and made that frame
    // (sprites, ribbons, particles, debug shapes).
    size_t StaticVerticesUploaded() const;
    size_t DynamicVerticesUploaded() const;
    // The colour drawn at a pixel (from the bottom-left corner) by the last Draw; black outside the target.
    Color PixelAt(int x, int y) const;

  private:
    OffscreenTarget() = default;
    void* window_ = nullptr;     // SDL_Window (hidden)
    void* glContext_ = nullptr;  // SDL_GLContext
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    std::unique_ptr<GlRenderer> world_;
    std::unique_ptr<ImGuiUiLayer> ui_;
};

}  // namespace platform
