#pragma once
// Tuning of the third-person view.

#include "platform/math/Vector3.h"

struct ViewConfigs {
    float PlayerRadius = 0.0f;
    float CameraDistance = 0.0f;
    platform::Vector3 CFTLocalPosition;
    platform::Vector3 GraphicLocalPosition;
};
