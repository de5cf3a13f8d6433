#pragma once
// Hands this frame's touches (the mouse is touch 0) to the UI model's event system: a touch that began
// presses, one that moved drags, one that ended or was canceled releases. Touch positions are window
// pixels from the bottom-left; the UI model lays out against Screen, which the window keeps at its own
// size, so the mapping is a plain scale (an identity while the two agree).

#include <vector>

#include "platform/core/Runtime.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace platform {

class EventSystem;

class UiPointerBridge {
  public:
    // A window point (pixels, bottom-left origin) in UI-model screen units.
    static Vector2 WindowToScreen(Vector2 window, int windowWidth, int windowHeight, int screenWidth,
                                  int screenHeight);
    static void Forward(const std::vector<Touch>& touches, EventSystem& events, int windowWidth,
                        int windowHeight);
};

// In a run without a window, hands the input system's touches (a script's mouse) to the UI event system at
// the start of every frame, as the window does, so a replayed drag reaches the HUD. Add it to the runtime
// after the input system, so it runs once this frame's input is in.
class HeadlessPointerBridge final : public FrameSystem {
  public:
    void PollInput() override;
};

}  // namespace platform
