#pragma once
// What the audio system asks of a device. A voice is one playing clip: a source's main playback or one of
// its one-shots. The system owns all timing (it ends voices by the runtime's clock), so a back-end only
// starts, pauses, resumes, stops and sets the gain of voices. Calls come on the main thread.

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"

namespace platform {

using VoiceId = uint32_t;

struct VoiceStart {
    VoiceId voice = 0;
    InstanceId source = 0;  // the AudioSource the voice belongs to
    std::shared_ptr<AudioClip> clip;
    float offset = 0.0f;  // seconds into the clip
    bool loop = false;
    float gain = 1.0f;  // linear, [0, 1] and above
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void Start(const VoiceStart& start) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
};

}  // namespace platform
