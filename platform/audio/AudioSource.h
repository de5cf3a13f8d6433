#pragma once
// A component that plays clips. Playback time runs on real time (a paused game, time scale 0, does not stop
// sound), advanced once per frame by the audio system; a clip that reaches its end stops and rewinds unless
// it loops. Deactivating or destroying the object stops the source.
//
//   Play()      starts the clip from `time` (0 after Stop or a new clip); resumes when paused; nothing
//               when already playing
//   Pause()     holds the clip and every one-shot; UnPause() or Play() continues them
//   Stop()      ends the clip and every one-shot and rewinds to 0
//   PlayOneShot plays another clip over the main one, once, without touching `clip` or `time`

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSystem;

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource final : public Component {
  public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Stops the source and rewinds it, even when the clip is the same one.
    void SetClip(std::shared_ptr<AudioClip> clip);

    bool loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }
    float volume() const { return volume_; }
    void SetVolume(float value);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float value);  // playback speed, clamped to [0, 3]; default 1
    // Seconds into the clip, [0, clip length].
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);

    bool isPlaying() const { return (playing_ || !oneShots_.empty()) && !paused_; }
    bool isPaused() const { return paused_; }

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { output_ = std::move(group); }

    // 0 = 2D, 1 = full 3D. Distances in world units. Stored for the device; defaults 0, logarithmic, 1, 500.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float value);  // clamped to [0, 1]
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float value);  // >= 0
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float value);  // >= minDistance

    // volume × the output group's gain (1 without a group).
    float EffectiveGain() const;
    // The voice of the main clip, 0 when not playing (for tests reading the recording back-end).
    VoiceId voice() const { return voice_; }

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AudioSystem;
    friend struct AudioContentTypes;  // field descriptions for content and clones
    struct OneShot {
        VoiceId voice;
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        double remaining;  // clip seconds left
    };

    AudioSystem* System() const;
    void StartMainVoice();
    void StopAllVoices();
    void Advance(double realSeconds);  // called by the audio system once per frame
    void PushGains();
    void RestartVoices();  // after a back-end change

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> output_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    double time_ = 0.0;
    bool playing_ = false;
    bool paused_ = false;
    VoiceId voice_ = 0;
    float sentGain_ = -1.0f;
    std::vector<OneShot> oneShots_;
    float spatialBlend_ = 0.0f;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
};

}  // namespace platform
