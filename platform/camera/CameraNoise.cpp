#include "platform/camera/CameraNoise.h"

#include <cmath>
#include <cstdint>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace platform {

namespace {

// A gradient in [-1, 1] for a lattice point, from an integer hash.
float Gradient(int64_t lattice, int channel) {
    // The lattice repeats every 65536 cells, so wrapping the noise clock there is seamless.
    uint32_t h =
        static_cast<uint32_t>(lattice & 0xFFFF) * 0x9E3779B1u ^ static_cast<uint32_t>(channel) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}

}  // namespace

float CameraNoise::Noise(float x, int channel) {
    const float cell = std::floor(x);
    const float f = x - cell;
    const auto i = static_cast<int64_t>(cell);
    const float a = Gradient(i, channel) * f;
    const float b = Gradient(i + 1, channel) * (f - 1.0f);
    const float s = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);  // quintic fade
    // Two gradients of at most 1 meet at most 0.5 apart: doubling keeps the result in [-1, 1].
    return Mathf::Clamp(2.0f * (a + (b - a) * s), -1.0f, 1.0f);
}

void CameraNoise::Apply(CameraPose& pose, float deltaTime) {
    clock_ += deltaTime * frequency * frequencyGain;
    // Keep the clock small so that float steps stay fine over long runs (the noise repeats there).
    if (clock_ > 65536.0f) clock_ -= 65536.0f;
    if (amplitudeGain == 0.0f) return;
    const float t = clock_;
    const Vector3 move{positionAmplitude.x * Noise(t, 0), positionAmplitude.y * Noise(t, 1),
                       positionAmplitude.z * Noise(t, 2)};
    const Vector3 turn{rotationAmplitude.x * Noise(t, 3), rotationAmplitude.y * Noise(t, 4),
                       rotationAmplitude.z * Noise(t, 5)};
    pose.position = pose.position + pose.rotation * (move * amplitudeGain);
    pose.rotation = pose.rotation * Quaternion::Euler(turn * amplitudeGain);
}

}  // namespace platform
