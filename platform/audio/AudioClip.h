#pragma once
// A sound asset: 16-bit PCM samples with their rate and channel count. Clips are shared (std::shared_ptr)
// between the sources that play them; the instance id comes from the same counter as scene objects, so
// game code can key per-clip state on it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/WavFile.h"
#include "platform/core/Object.h"

namespace platform {

class AudioClip final : public Object {
  public:
    static std::shared_ptr<AudioClip> Create(std::string name, WavData data);

    // Seconds of playback at pitch 1.
    float length() const { return length_; }
    int channels() const { return data_.channels; }
    int frequency() const { return data_.frequency; }
    int samples() const { return frames_; }  // frames (samples per channel)
    const WavData& data() const { return data_; }

  private:
    AudioClip() = default;
    WavData data_;
    int frames_ = 0;
    float length_ = 0.0f;
};

}  // namespace platform
