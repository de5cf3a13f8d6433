#pragma once
// The window's back-end: SDL2_mixer, one mixer channel per voice. Clips are converted to the device format
// once, on their first play, and kept for the run. The audio system ends voices by its own clock, so
// channels are handed out and taken back here, never by SDL's finished callback (which runs on the audio
// thread).

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace platform {

class SdlAudioBackend final : public AudioBackend {
  public:
    // Null (with a logged reason) when no audio device can be opened; the caller keeps the silent back-end.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    void Start(const VoiceStart& start) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;

  private:
    SdlAudioBackend() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int TakeChannel();

    struct Voice {
        int channel;
        Mix_Chunk* partial;  // a view into a clip's chunk for a start past 0, freed with the voice
    };
    std::unordered_map<InstanceId, Mix_Chunk*> chunks_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<int> freeChannels_;
    int channelCount_ = 0;
    int frameBytes_ = 4;
    int frequency_ = 44100;
};

}  // namespace platform
