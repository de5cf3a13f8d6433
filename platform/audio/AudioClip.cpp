/*
 * Builds a clip from decoded samples, correcting a channel count or rate below one before either
 * is divided by.
 */
#include "platform/audio/AudioClip.h"

namespace platform {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, WavData data) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->SetName(std::move(name));
    if (data.channels < 1) data.channels = 1;
    if (data.frequency < 1) data.frequency = 44100;
    // Integer division drops an incomplete frame: 5 samples in 2 channels give 2.
    clip->frames_ = static_cast<int>(data.samples.size() / static_cast<size_t>(data.channels));
    clip->length_ = static_cast<float>(static_cast<double>(clip->frames_) / data.frequency);
    clip->data_ = std::move(data);
    return clip;
}

}  // namespace platform
