/*
 * Turns the object's world position into sphere records for the installed sink, both sharing one
 * centre when selected.
 */
#include "framework/ultilities/GizmosDrawR.h"

#include "platform/core/Transform.h"

void GizmosDrawR::DrawGizmos(bool selected) const {
    if (!sink) return;
    const platform::Vector3 at = transform()->position();
    sink(Sphere{at, size, gizmosColor, useWireSphere});
    if (selected) sink(Sphere{at, selectedSize, selectedGizmosColor, useWireSphere});
}
