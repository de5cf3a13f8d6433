#pragma once
// Camera sizes against the screen's aspect ratio. Ratios are pixel counts divided as floats.

#include "platform/math/Vector2.h"

namespace platform {
class Camera;
}

// Which ratio a camera keeps: Width matches width / height, Height matches height / width.
enum class AutoSizeMatchType { Width = 0, Height = 1 };

class CameraExtension {
  public:
    // Visible width and height of an orthographic view: (2 × size × aspect, 2 × size).
    static platform::Vector2 GetSize(const platform::Camera* camera);
    // The screen's ratio for the match type.
    static float GetCurrentRatio(AutoSizeMatchType matchType);
    // The reference screen's ratio for the match type.
    static float GetDefaultRatio(AutoSizeMatchType matchType, platform::Vector2 defaultScreen);
    // Current ratio / default ratio: how much wider (or taller) the screen is than the reference.
    static float GetSizeRatioByScreen(AutoSizeMatchType matchType, platform::Vector2 defaultScreen);
};
