#pragma once
// The layout of one tutorial step's cut-out (kept for step-by-step tutorials; nothing reads it yet).

#include "platform/math/Vector2.h"

struct ClickTutorialData {
    platform::Vector2 AnchoredPosition;
    platform::Vector2 AnchorMin;
    platform::Vector2 AnchorMax;
    platform::Vector2 SizeDelta;
};
