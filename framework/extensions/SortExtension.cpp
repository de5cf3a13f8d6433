/*
 * Spaces a transform's children evenly along one axis. Sort takes the first position from
 * GetStartPosBySortMode and then hands each child and its position to a callback. The SortChildBy
 * methods supply callbacks that replace a single local coordinate.
 */
#include "framework/extensions/SortExtension.h"

namespace ZOVExtension {

float SortExtension::GetStartPosBySortMode(SortAnchor mode, int totalChildCount, float distance) {
    switch (mode) {
        case SortAnchor::First:
            return 0.0f;
        case SortAnchor::Last:
            return static_cast<float>(1 - totalChildCount) * distance;
        case SortAnchor::Middle:
            // Three children at distance 2 start at -2 and land on -2, 0, 2, centred on the
            // parent. Last would start at -4 and end on 0.
            return static_cast<float>(1 - totalChildCount) * distance * 0.5f;
    }
    // Reached only by a value outside the enumerators, which is then treated like First.
    return 0.0f;
}

void SortExtension::Sort(platform::Transform* transform, SortAnchor mode, float distance,
                         const Place& callback) {
    float position = GetStartPosBySortMode(mode, transform->childCount(), distance);
    for (int i = 0; i < transform->childCount(); ++i) {
        // An empty callback is skipped, since calling an empty std::function throws.
        if (callback) callback(transform->GetChild(i), position);
        position += distance;
    }
}

void SortExtension::SortChildByX(platform::Transform* target, SortAnchor mode, float distance) {
    Sort(target, mode, distance, [](platform::Transform* child, float x) {
        platform::Vector3 p = child->localPosition();
        p.x = x;
        child->SetLocalPosition(p);
    });
}

void SortExtension::SortChildByY(platform::Transform* target, SortAnchor mode, float distance) {
    Sort(target, mode, distance, [](platform::Transform* child, float y) {
        platform::Vector3 p = child->localPosition();
        p.y = y;
        child->SetLocalPosition(p);
    });
}

void SortExtension::SortChildByZ(platform::Transform* target, SortAnchor mode, float distance) {
    Sort(target, mode, distance, [](platform::Transform* child, float z) {
        platform::Vector3 p = child->localPosition();
        p.z = z;
        child->SetLocalPosition(p);
    });
}

}  // namespace ZOVExtension
