#pragma once
// Input from the window's SDL events: keyboard, mouse (as touch 0), fingers (touch 1 and up), the first game
// controller, focus and background notifications. The window pumps SDL and hands every event here.

#include <map>
#include <vector>

#include "platform/input/InputSource.h"

namespace platform {

class SdlInputSource final : public InputSource {
  public:
    SdlInputSource();
    ~SdlInputSource() override;

    // Takes one SDL_Event (passed untyped so that this header stays free of SDL).
    void HandleEvent(const void* sdlEvent);
    void SetWindowSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    void Drain(std::vector<InputEvent>& out) override;
    bool DrivenByWindow() const override { return true; }

  private:
    int FingerId(long long sdlFinger, bool allocate);
    std::vector<InputEvent> events_;
    std::map<long long, int> fingers_;
    void* controller_ = nullptr;  // SDL_GameController
    int controllerId_ = -1;
    Vector2 stick_;
    bool mouseDown_ = false;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform
