#pragma once
// Axis and placement of a back-and-forth move.

namespace ZOVExtension::Animation {

enum class AnimAxis { X = 0, Y = 1, Z = 2 };
// Where the base position sits on the path: at its start (Positive), its middle, or its end (Negative).
enum class AnimPivot { Positive = 0, Center = 1, Negative = 2 };

}  // namespace ZOVExtension::Animation
