#pragma once
// Per-state settings of the show/hide parts. Ease Unset takes the tween library's default (out-quad).

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"

namespace ZOVExtension::Animation {

struct GraphicAnimConfigs {
    platform::Ease Ease = platform::Ease::Unset;
    float TimeDo = 0.5f;  // seconds of real time
};

struct GraphicFadeConfig : GraphicAnimConfigs {
    float Alpha = 1.0f;
};

struct MoveConfigs : GraphicAnimConfigs {
    platform::Vector2 AnchorPosition;
};

struct ScaleConfigs : GraphicAnimConfigs {
    platform::Vector3 Scale = platform::Vector3::One();
};

}  // namespace ZOVExtension::Animation
