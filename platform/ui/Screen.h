#pragma once
// The display the UI lays out against, in pixels with the origin at the bottom-left corner (y up). Set by
// the window when it opens or resizes, or by tests; 1080 x 1920 at 440 dpi until someone does. A minimised
// window may report 0 x 0: whatever divides by the size checks for that.

#include "platform/math/Rect.h"

namespace platform {

class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
    // The part of the screen not covered by notches or rounded corners; the whole screen by default.
    static Rect safeArea();

    // Also resets the safe area to the whole screen. Negative sizes count as 0.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void SetDpi(float dpi);
    // Back to 1080 x 1920, 440 dpi, no insets.
    static void Reset();
};

}  // namespace platform
