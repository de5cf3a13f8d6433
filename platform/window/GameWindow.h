#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 context. Each frame it hands pointer input to the
// UI model's event system, keeps Screen at the window's size, and in the draw phase draws the world
// (GlRenderer), then the UI (ImGuiUiLayer), then presents. Closing the window asks the loop to stop.
// The safe area it reports is the whole window (a desktop window has no notch or rounded corner), set
// again at every resize, so panels that keep to the safe area follow the window's edges.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Runtime.h"

namespace platform {

class GameWindow final : public FrameSystem {
  public:
    // Null when no display can be opened (logged; the caller falls back to headless): neither DISPLAY nor
    // WAYLAND_DISPLAY is set, the display cannot be reached, or the video driver would draw into memory.
    static std::unique_ptr<GameWindow> Open(const std::string& title, int width, int height);
    // SDL's video drivers that show nothing on a screen.
    static bool IsOffscreenVideoDriver(std::string_view driver);
    // A message box the player must close, shown before (or without) a game window; waits for the
    // click. False when there is no display to show it on.
    enum class MessageKind { Error, Warning };
    static bool ShowMessage(MessageKind kind, const std::string& title, const std::string& text);
    ~GameWindow() override;

    void PollInput() override;
    void Draw() override;

    bool QuitRequested() const { return quit_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int DisplayRefreshRate() const;

    // Saves the next drawn frame as a PNG (before it is presented). Failures are logged.
    void RequestScreenshot(std::filesystem::path file) {
        screenshot_ = std::move(file);
        screenshotState_ = ScreenshotState::Pending;
    }
    enum class ScreenshotState { None, Pending, Saved, Failed };
    // What came of the last request.
    ScreenshotState screenshotState() const { return screenshotState_; }
    // Frames drawn and presented since the window opened.
    long FramesDrawn() const { return framesDrawn_; }

  private:
    GameWindow();
    void SaveScreenshot(int width, int height);
    void* window_ = nullptr;     // SDL_Window
    void* glContext_ = nullptr;  // SDL_GLContext
    bool quit_ = false;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<FrameSystem> world_;  // GlRenderer
    std::unique_ptr<FrameSystem> ui_;     // ImGuiUiLayer
    std::filesystem::path screenshot_;
    ScreenshotState screenshotState_ = ScreenshotState::None;
    long framesDrawn_ = 0;
};

}  // namespace platform
