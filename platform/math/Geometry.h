#pragma once
// Convenience include for the geometry types (one per header).

#include "platform/math/Bounds.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
