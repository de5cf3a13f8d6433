#pragma once
// A shake for a virtual camera (VirtualCamera.h): smooth gradient noise on the camera's position (in its own
// right, up and forward axes) and rotation (Euler degrees about the same axes). The profile gives the
// amplitude per axis and the base frequency; the two gains scale them at run time, so a shake is "raise
// amplitudeGain, later bring it back to 0". With amplitudeGain 0 the pose is left exactly as it is.
//
// The noise is a fixed function of the noise clock (no random draws), so runs are repeatable.

#include "platform/camera/CameraPose.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace platform {

class CameraNoise final : public Component {
  public:
    // Profile.
    Vector3 positionAmplitude{0.1f, 0.1f, 0.0f};  // world units per axis at gain 1
    Vector3 rotationAmplitude{1.0f, 1.0f, 0.5f};  // degrees per axis at gain 1
    float frequency = 8.0f;                       // noise cycles per second at gain 1
    // Run-time gains.
    float amplitudeGain = 0.0f;
    float frequencyGain = 1.0f;

    // Advances the noise clock by deltaTime seconds and shakes the pose.
    void Apply(CameraPose& pose, float deltaTime);

    // Smooth 1D gradient noise in [-1, 1]; 0 at whole numbers. `channel` picks an independent curve.
    static float Noise(float x, int channel);

  private:
    float clock_ = 0.0f;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::CameraNoise);
