#pragma once
// Pitch limits of the camera rotator, degrees.

struct CameraRotatorConfig {
    float MinAngleX = 0.0f;
    float MaxAngleX = 0.0f;
};
