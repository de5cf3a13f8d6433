#pragma once
// Number tests. Global, like the other engine-style helpers.

#include <cstdint>

class NumberExtension {
  public:
    // lower <= value <= upper.
    static bool InRange(float value, float lower, float upper) { return lower <= value && value <= upper; }
    // Whole mebibytes, rounded up (computed in single precision).
    static int GetMbSize(int64_t byteSize);
    // The side of the shorter turn from source to other: 1, -1 or 0. Degrees.
    static float CompareAngle(float sourceAngle, float otherAngle);
};
