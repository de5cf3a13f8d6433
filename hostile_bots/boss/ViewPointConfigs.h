#pragma once
// A camera view point's settings as a plain record: where to look, whether to blend there, and whether the
// bot's animation is reset. Kept for scenes that describe their shots this way; the game reads none.

#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

struct ViewPointConfigs {
    platform::Handle<platform::Transform> Point;
    bool Smooth = true;
    bool ResetBotAnimation = false;
};
