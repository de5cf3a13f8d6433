#pragma once
// Draws the retained UI model over the world with Dear ImGui: each frame the model is turned into draw
// commands (UiDrawList) and those into ImGui draw-list primitives. ImGui only draws here: it receives no
// input and keeps no game state (pointer input reaches the UI model's event system directly).

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/render/UiDrawList.h"

namespace platform {

class FigureView;

class ImGuiUiLayer final : public FrameSystem {
  public:
    // Draws a view's figure into a texture of the given pixel size and returns it (0: nothing to show).
    using FigureDrawer = std::function<unsigned(const FigureView& view, int width, int height)>;

    // Needs a current GL 3.3 context; null when ImGui's GL back-end cannot start.
    static std::unique_ptr<ImGuiUiLayer> Create();
    ~ImGuiUiLayer() override;

    // The framebuffer's pixel size (the window sets it before each Draw; the UI lays out in screen units).
    void SetFramebufferSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    // Without one, figure views show only what the UI draws under them.
    void SetFigureDrawer(FigureDrawer drawer) { figureDrawer_ = std::move(drawer); }
    void Draw() override;

  private:
    ImGuiUiLayer() = default;
    void* context_ = nullptr;  // ImGuiContext
    void* font_ = nullptr;     // ImFont
    int width_ = 1;
    int height_ = 1;
    UiDrawCommands commands_;  // rebuilt in place every frame
    FigureDrawer figureDrawer_;
};

}  // namespace platform
