#pragma once
// One pooled sound: a scene object with an audio source, played once (and handed back through `finished`),
// looped (the music), or faded. Lives under the audio manager while free.

#include <functional>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace ZOVExtension::Audio {

class AudioItem : public platform::Component {
  public:
    // The source on this object, fetched when not yet known (added when the object has none).
    platform::AudioSource* Source();
    bool IsPlaying() const;

    // Activates the item and plays the clip once; `finished` runs (once) the clip's length + 0.1 s of real
    // time later, so a paused game neither stops nor delays it. No clip: nothing.
    void PlaySoundOnce(const std::shared_ptr<platform::AudioClip>& audioClip);
    // Activates the item and loops the clip from its start at volume 1.
    void PlaySoundLoop(const std::shared_ptr<platform::AudioClip>& audioClip);
    void Play();
    void StopSound();
    void PauseImmedietely();    // volume 0 and pause
    void UnpauseImmedietely();  // volume 1 and unpause
    // Fades to 0 and pauses / unpauses and fades to 1; `speed` is the share of the gap closed per second.
    void PauseSmoothy(float speed);
    void UnpauseSmoothy(float speed);
    // Replaces any running fade. Ends within 0.01 of `value` and then calls `finish`.
    void SmoothVolumn(float value, float speed, std::function<void()> finish);
    void StopIESmooth();

    void OnCompleted(std::function<void()> callback) { finished = std::move(callback); }
    // Back to the audio manager's pool.
    void Recyle();

    void SetMixer(std::shared_ptr<platform::AudioMixerGroup> mixerGroup);
    void Set3DSound(platform::AudioRolloffMode mode, float minDistance, float maxDistance);
    void SetNormalSound();

    std::function<void()> finished;

  private:
    platform::Routine IEPlayOnce(std::shared_ptr<platform::AudioClip> clip);
    platform::Routine IESmooth(float value, float speed, std::function<void()> finish);

    platform::Handle<platform::AudioSource> source;
    platform::RoutineHandle ieSmooth;
    platform::RoutineHandle ieOnce;
};

}  // namespace ZOVExtension::Audio
