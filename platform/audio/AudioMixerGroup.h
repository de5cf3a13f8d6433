#pragma once
// One group of an audio mixer: a named bus with a volume in decibels, routed into its parent group.
// Sources hold their output group by shared pointer, so a group stays valid while anything plays on it.
// Its out-of-line members are defined in AudioMixer.cpp.

#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace platform {

class AudioMixer;

class AudioMixerGroup final : public Object {
  public:
    // "Master/Sfx": the names from the root group down.
    const std::string& path() const { return path_; }
    const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }
    std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }

    // Own attenuation in dB (default 0), set through the mixer's exposed parameters.
    float volumeDb() const { return volumeDb_; }
    // Linear gain of this group and every group above it, multiplied.
    float Gain() const;

  private:
    friend class AudioMixer;
    AudioMixerGroup() = default;

    std::string path_;
    std::shared_ptr<AudioMixerGroup> parent_;
    std::weak_ptr<AudioMixer> mixer_;
    float volumeDb_ = 0.0f;
};

}  // namespace platform
