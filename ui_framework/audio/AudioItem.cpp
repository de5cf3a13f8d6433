#include "ui_framework/audio/AudioItem.h"

#include <algorithm>
#include <cmath>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "ui_framework/audio/AudioManager.h"

// Registered so that the audio-item template can be placed in content and copied whole; its source is
// found on first use.
ZOV_REGISTER_COMPONENT(ZOVExtension::Audio::AudioItem, "AudioItem");

namespace ZOVExtension::Audio {

platform::AudioSource* AudioItem::Source() {
    if (platform::AudioSource* s = source.Get()) return s;
    platform::AudioSource* s = GetComponent<platform::AudioSource>();
    if (!s) s = gameObject()->AddComponent<platform::AudioSource>();
    source = s;
    return s;
}

bool AudioItem::IsPlaying() const {
    const platform::AudioSource* s = source.Get();
    return s && s->isPlaying();
}

void AudioItem::PlaySoundOnce(const std::shared_ptr<platform::AudioClip>& audioClip) {
    if (!audioClip) return;
    gameObject()->SetActive(true);
    // A second play on the same item must not inherit the first one's timer: it would call `finished`
    // (set for this play) while this clip still sounds.
    ieOnce.Stop();
    ieOnce = StartCoroutine(IEPlayOnce(audioClip));
}

platform::Routine AudioItem::IEPlayOnce(std::shared_ptr<platform::AudioClip> clip) {
    platform::AudioSource* s = Source();
    s->SetVolume(1.0f);
    s->SetLoop(false);
    s->SetClip(clip);
    s->SetTime(0.0f);
    s->Play();
    co_await platform::WaitForSecondsRealtime(clip->length() + 0.1);
    // Taken out before the call: the action usually recycles this item, which clears `finished`.
    std::function<void()> done = std::move(finished);
    finished = nullptr;
    if (done) done();
}

void AudioItem::PlaySoundLoop(const std::shared_ptr<platform::AudioClip>& audioClip) {
    gameObject()->SetActive(true);
    platform::AudioSource* s = Source();
    s->SetClip(audioClip);
    s->SetLoop(true);
    s->SetVolume(1.0f);
    s->Play();
}

void AudioItem::Play() {
    gameObject()->SetActive(true);
    Source()->Play();
}

void AudioItem::StopSound() {
    Source()->Stop();
}

void AudioItem::PauseImmedietely() {
    StopIESmooth();
    Source()->SetVolume(0.0f);
    Source()->Pause();
}

void AudioItem::UnpauseImmedietely() {
    StopIESmooth();
    Source()->SetVolume(1.0f);
    Source()->UnPause();
}

void AudioItem::PauseSmoothy(float speed) {
    SmoothVolumn(0.0f, speed, [this] { Source()->Pause(); });
}

void AudioItem::UnpauseSmoothy(float speed) {
    // Unpaused before the fade: a fade-in on a paused source would be silent and end in a jump to full.
    Source()->UnPause();
    SmoothVolumn(1.0f, speed, [this] { Source()->UnPause(); });
}

void AudioItem::SmoothVolumn(float value, float speed, std::function<void()> finish) {
    StopIESmooth();
    ieSmooth = StartCoroutine(IESmooth(value, speed, std::move(finish)));
}

platform::Routine AudioItem::IESmooth(float value, float speed, std::function<void()> finish) {
    for (;;) {
        platform::AudioSource* s = Source();
        const float volume = s->volume();
        if (std::fabs(volume - value) <= 0.01f) {
            if (finish) finish();
            co_return;
        }
        s->SetVolume(volume +
                     (value - volume) * std::clamp(speed * platform::Time::unscaledDeltaTime(), 0.0f, 1.0f));
        co_await platform::NextFrame();
    }
}

void AudioItem::StopIESmooth() {
    ieSmooth.Stop();
}

void AudioItem::Recyle() {
    if (AudioManager* manager = AudioManager::Ins()) manager->RecycleAudioItem(this);
}

void AudioItem::SetMixer(std::shared_ptr<platform::AudioMixerGroup> mixerGroup) {
    Source()->SetOutputAudioMixerGroup(std::move(mixerGroup));
}

void AudioItem::Set3DSound(platform::AudioRolloffMode mode, float minDistance, float maxDistance) {
    platform::AudioSource* s = Source();
    s->SetSpatialBlend(1.0f);
    s->SetRolloffMode(mode);
    s->SetMinDistance(minDistance);
    s->SetMaxDistance(maxDistance);
}

void AudioItem::SetNormalSound() {
    Source()->SetSpatialBlend(0.0f);
}

}  // namespace ZOVExtension::Audio
