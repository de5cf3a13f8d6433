#pragma once
// Lays the children of a transform out in a row along one local axis.

#include <functional>

#include "platform/core/Transform.h"

namespace ZOVExtension {

// Where the row is anchored on the parent: first child, centre of the row, last child.
enum class SortAnchor { First = 0, Middle = 1, Last = 2 };

class SortExtension {
  public:
    using Place = std::function<void(platform::Transform* child, float position)>;

    // Positions start at GetStartPosBySortMode for the child count read now and grow by distance; the
    // child count is read again before every step, so a callback that removes children ends the row early.
    static void Sort(platform::Transform* transform, SortAnchor mode, float distance, const Place& callback);
    // Sets the child's local x (y, z) to its position, keeping the other two.
    static void SortChildByX(platform::Transform* target, SortAnchor mode, float distance);
    static void SortChildByY(platform::Transform* target, SortAnchor mode, float distance);
    static void SortChildByZ(platform::Transform* target, SortAnchor mode, float distance);
    // 0 for First; (1 - n) * distance for Last; half of that for Middle.
    static float GetStartPosBySortMode(SortAnchor mode, int totalChildCount, float distance);
};

}  // namespace ZOVExtension
