#pragma once
// A fresh runtime on the manual clock with the silent recording back-end, and clips of exact lengths.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace platform::testing {

// A silent mono clip of `seconds` at 1000 frames per second (so lengths are exact to the millisecond).
inline std::shared_ptr<AudioClip> SilentClip(const std::string& name, double seconds) {
    WavData data;
    data.frequency = 1000;
    data.samples.assign(static_cast<size_t>(std::lround(seconds * 1000.0)), 0);
    return AudioClip::Create(name, std::move(data));
}

class AudioTest : public ::testing::Test {
  protected:
    AudioTest() { Random::Seed(1234); }
    RecordingAudioBackend& Recording() { return *AudioSystem::Current().recording(); }
    // Runs frames until `seconds` of real time have passed (manual clock, 1/60 s a frame).
    void RunSeconds(double seconds) { rt.Run(static_cast<int>(std::lround(seconds * 60.0))); }

    Runtime rt{std::make_unique<ManualClock>(1.0 / 60.0)};
};

}  // namespace platform::testing
