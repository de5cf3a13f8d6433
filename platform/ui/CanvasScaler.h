#pragma once
// How a canvas scales with the screen. ScaleWithScreenSize blends the width and height ratios against a
// reference resolution in log space: match 0 follows the width, 1 the height.
// Its out-of-line members are defined in Canvas.cpp.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace platform {

class CanvasScaler final : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;  // [0, 1]

    float ComputeScaleFactor() const;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::CanvasScaler);
