#pragma once
// Drawing without a screen: an OpenGL 3.3 context of SDL's off-screen video driver (no display server
// needed) and a framebuffer of its own, into which the window's renderers (GlRenderer for the world,
// ImGuiUiLayer for the UI) draw a frame of the current runtime. For measuring the cost of drawing beside the
// simulation (bench/) and for tests that look at what is drawn; the game's window never uses this driver.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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
    // The last drawn frame's pixels: red, green, blue bytes, rows from the bottom up.
    void ReadPixels(std::vector<unsigned char>& rgb) const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The vertices the last Draw sent to the GPU for the world: of meshes (new to the GPU or changed), and
    // made that frame (sprites, ribbons, particles, debug shapes).
    size_t StaticVerticesUploaded() const;
    size_t DynamicVerticesUploaded() const;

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
