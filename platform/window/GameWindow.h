#pragma once
// The desktop window: an SDL2 window with an OpenGL context. Until drawing arrives it clears the screen
// each frame. Closing the window asks the loop to stop.

#include <memory>
#include <string>

#include "platform/core/Runtime.h"

namespace platform {

class GameWindow final : public FrameSystem {
  public:
    // Null when no display can be opened (the caller falls back to headless).
    static std::unique_ptr<GameWindow> Open(const std::string& title, int width, int height);
    ~GameWindow() override;

    void PollInput() override;
    void Draw() override;

    bool QuitRequested() const { return quit_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int DisplayRefreshRate() const;

  private:
    GameWindow() = default;
    void* window_ = nullptr;     // SDL_Window
    void* glContext_ = nullptr;  // SDL_GLContext
    bool quit_ = false;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform
