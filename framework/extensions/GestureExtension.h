#pragma once
// Touch positions from the input system's touches of this frame (the mouse is touch 0). Positions are
// screen pixels from the bottom-left corner, as (x, y, 0).

#include "platform/math/Vector3.h"

namespace ZOVExtension {

class GestureExtension {
  public:
    // The touch with this finger id; the zero vector when no touch has it.
    static platform::Vector3 GetFingerPosition(int id);
    // The first touch; the zero vector when there is none.
    static platform::Vector3 TouchPosition();
    // Entities are never picked by touch in this game.
    static bool IsMouseOverEntity() { return false; }
};

}  // namespace ZOVExtension
