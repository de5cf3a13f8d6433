/*
 * Plays one main clip and any number of one-shots through the back-end while keeping the playback
 * clock here. Play and PlayOneShot start voices; Advance moves the positions, ends what has run
 * out and then pushes a changed gain. Positions are counted in clip seconds, so pitch acts by
 * scaling the time step. Because this state does not depend on the device, RestartVoices can start
 * the voices anew from it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
AudioSystem* ExistingSystem() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->GetSystem<AudioSystem>() : nullptr;
}
}  // namespace

AudioSystem* AudioSource::System() const {
    return Runtime::TryCurrent() ? &AudioSystem::Current() : nullptr;
}

void AudioSource::Awake() {
    // Settings read from content or copied from a template skipped the setters: hold them to their ranges.
    SetVolume(volume_);
    SetPitch(pitch_);
    SetSpatialBlend(spatialBlend_);
    // Minimum before maximum, because SetMaxDistance uses the minimum as its floor.
    SetMinDistance(minDistance_);
    SetMaxDistance(maxDistance_);
    if (AudioSystem* sys = System()) sys->Register(this);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Teardown: only talk to a system that still exists, never make one.
    if (ExistingSystem()) Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Also ends the one-shots and returns the position to zero, so the new clip does not inherit
    // the old one's time.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float value) {
    // std::clamp would let NaN through, so non-finite values are replaced first; infinity
    // therefore gives 0, not 1.
    volume_ = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float value) {
    pitch_ = std::clamp(std::isfinite(value) ? value : 1.0f, 0.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float value) {
    spatialBlend_ = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
}

void AudioSource::SetMinDistance(float value) {
    // With the constant as first argument, std::max returns it when value is NaN.
    minDistance_ = std::max(0.0f, value);
}

void AudioSource::SetMaxDistance(float value) {
    maxDistance_ = std::max(minDistance_, value);
}

void AudioSource::SetTime(float seconds) {
    const double length = clip_ ? clip_->length() : 0.0;
    // Without a clip the length is 0, so the position becomes 0 whatever was asked.
    time_ = std::clamp(std::isfinite(seconds) ? static_cast<double>(seconds) : 0.0, 0.0, length);
    if (playing_ && !paused_) StartMainVoice();  // jump the device to the new position
}

float AudioSource::EffectiveGain() const {
    return volume_ * (output_ ? output_->Gain() : 1.0f);
}

// Replaces the main voice with a new id that starts at time_. The gain sent is remembered so that
// PushGains can skip values the device already has.
void AudioSource::StartMainVoice() {
    AudioSystem* sys = System();
    if (!sys || !clip_) return;
    if (voice_) sys->backend().Stop(voice_);
    voice_ = sys->NewVoice();
    sentGain_ = EffectiveGain();
    sys->backend().Start(
        VoiceStart{voice_, GetInstanceID(), clip_, static_cast<float>(time_), loop_, sentGain_});
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source: " + (gameObject() ? gameObject()->name() : name_));
        return;
    }
    // Resuming is enough if the main clip was playing. If only one-shots were held, playing_ is
    // false and the clip is still started below.
    if (paused_) {
        UnPause();
        if (playing_) return;
    }
    if (playing_) return;
    // SetTime can leave the position exactly at the end, where nothing remains to play.
    if (time_ >= clip_->length()) time_ = 0.0;
    playing_ = true;
    StartMainVoice();
}

void AudioSource::Pause() {
    if (paused_ || !isPlaying()) return;
    paused_ = true;
    if (AudioSystem* sys = System()) {
        if (voice_) sys->backend().Pause(voice_);
        for (const auto& s : oneShots_) sys->backend().Pause(s.voice);
    }
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioSystem* sys = System()) {
        if (voice_) sys->backend().Resume(voice_);
        for (const auto& s : oneShots_) sys->backend().Resume(s.voice);
    }
}

void AudioSource::StopAllVoices() {
    AudioSystem* sys = ExistingSystem();
    if (sys && voice_) sys->backend().Stop(voice_);
    if (sys)
        for (const auto& s : oneShots_) sys->backend().Stop(s.voice);
    // The ids are dropped even when no system exists, so none is left behind to be used later.
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::Stop() {
    StopAllVoices();
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source: " + (gameObject() ? gameObject()->name() : name_));
        return;
    }
    AudioSystem* sys = System();
    if (!sys) return;
    OneShot shot{sys->NewVoice(), std::move(clip), std::max(0.0f, volumeScale), 0.0};
    // Read through shot.clip because clip was moved from just above.
    shot.remaining = shot.clip->length();
    sys->backend().Start(
        VoiceStart{shot.voice, GetInstanceID(), shot.clip, 0.0f, false, EffectiveGain() * shot.volumeScale});
    // A shot started during a pause is held at once and waits for UnPause with the others.
    if (paused_) sys->backend().Pause(shot.voice);
    oneShots_.push_back(std::move(shot));
}

void AudioSource::Advance(double realSeconds) {
    if (paused_) return;
    AudioSystem* sys = System();
    // At pitch 2, half a real second moves playback by 1 s. From 2.8 s in a looping 3 s clip that
    // gives 3.8, which wraps to 0.8; without looping the clip ends and the position returns to 0.
    const double step = realSeconds * pitch_;
    if (playing_ && clip_) {
        const double length = clip_->length();
        time_ += step;
        if (time_ >= length) {
            // The length test keeps fmod from dividing by zero, which would turn time_ into NaN;
            // an empty clip ends instead, even when looping.
            if (loop_ && length > 0.0) {
                time_ = std::fmod(time_, length);
            } else {
                if (sys && voice_) sys->backend().Stop(voice_);
                voice_ = 0;
                playing_ = false;
                time_ = 0.0;
            }
        }
    }
    for (auto& s : oneShots_) {
        s.remaining -= step;
        // The device is told before the erase below, which discards the voice id.
        if (s.remaining <= 0.0 && sys) sys->backend().Stop(s.voice);
    }
    std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0.0; });
    PushGains();
}

void AudioSource::PushGains() {
    AudioSystem* sys = System();
    if (!sys) return;
    const float gain = EffectiveGain();
    // Compares with the last gain sent, not last frame's, so a slow fade adds up until it is large
    // enough to send.
    if (std::fabs(gain - sentGain_) < 1e-6f) return;
    sentGain_ = gain;
    if (voice_) sys->backend().SetGain(voice_, gain);
    for (const auto& s : oneShots_) sys->backend().SetGain(s.voice, gain * s.volumeScale);
}

void AudioSource::RestartVoices() {
    AudioSystem* sys = System();
    if (!sys) return;
    if (voice_) {
        // Cleared first so that StartMainVoice does not send a Stop for the old id to the
        // back-end.
        voice_ = 0;
        StartMainVoice();
        if (paused_) sys->backend().Pause(voice_);
    }
    for (auto& s : oneShots_) {
        s.voice = sys->NewVoice();
        // A 2 s shot with 0.5 s remaining restarts at 1.5 s.
        const float offset = static_cast<float>(s.clip->length() - s.remaining);
        sys->backend().Start(
            VoiceStart{s.voice, GetInstanceID(), s.clip, offset, false, EffectiveGain() * s.volumeScale});
        if (paused_) sys->backend().Pause(s.voice);
    }
}

}  // namespace platform
