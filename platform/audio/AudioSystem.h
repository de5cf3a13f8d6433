#pragma once
// The runtime's audio: every AudioSource registers here, and once per frame (the systems phase) the system
// advances their playback on real time, ends finished voices and passes gain changes to the back-end.
// Without an explicit back-end the silent recording one is used, so tests and headless runs need no device.

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Handle.h"
#include "platform/core/Runtime.h"

namespace platform {

class AudioSource;

class AudioSystem final : public FrameSystem {
  public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

    // The current runtime's audio system; added with the recording back-end when it has none.
    static AudioSystem& Current();

    AudioBackend& backend() { return *backend_; }
    // The back-end as the recording one, or null when another is in use.
    RecordingAudioBackend* recording() { return dynamic_cast<RecordingAudioBackend*>(backend_.get()); }
    // Swaps the device; voices that were playing continue on the new one from where they stood.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    void Update() override;

    // Internal, used by AudioSource.
    void Register(AudioSource* source);
    VoiceId NewVoice() { return nextVoice_++; }

  private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Handle<AudioSource>> sources_;
    VoiceId nextVoice_ = 1;
};

}  // namespace platform
