#pragma once

#include "framework/data_structures/Pair.h"

namespace ZOVExtension {

class RandomExtension {
  public:
    // True with probability ratio clamped to [0.0001, 1]: Bool(0) still wins about once in ten thousand,
    // Bool(1) loses only on a draw of exactly 1. NaN is false.
    static bool Bool(float ratio);
    // Uniform in [value.First, value.Second].
    static float Random(const Pair<float>& value);
};

}  // namespace ZOVExtension
