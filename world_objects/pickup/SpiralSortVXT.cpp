/*
 * Sort lays out the direct children by their index: with stepAngle 30 and stepHeight 0.5, child 0
 * sits unturned at the origin and child 3 is turned 90 degrees and raised 1.5.
 */
#include "world_objects/pickup/SpiralSortVXT.h"

#include "platform/core/Transform.h"

ZOV_REGISTER_COMPONENT(SpiralSortVXT, "SpiralSortVXT")
    .Field("stepHeight", &SpiralSortVXT::stepHeight)
    .Field("stepAngle", &SpiralSortVXT::stepAngle)
    .Method("Sort", &SpiralSortVXT::Sort);

void SpiralSortVXT::Sort() {
    platform::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        platform::Transform* child = t->GetChild(i);
        const float f = static_cast<float>(i);
        child->SetLocalEulerAngles(platform::Vector3(0.0f, stepAngle * f, 0.0f));
        child->SetLocalPosition(platform::Vector3(0.0f, stepHeight * f, 0.0f));
    }
}
