#pragma once
// The one global random generator. Seedable; tests seed it before each case.

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

class Random {
  public:
    static void Seed(uint32_t seed);
    // Uniform over [low, high); low when low >= high.
    static int Range(int low, int high);
    // Uniform over [low, high], both ends included.
    static float Range(float low, float high);
    // Uniform over [0, 1].
    static float Value();
    static Vector3 InsideUnitSphere();
    static Vector2 InsideUnitCircle();
    static Vector3 OnUnitSphere();
    // Raw 32 bits, for code that needs its own distribution.
    static uint32_t NextUInt();
};

}  // namespace platform
