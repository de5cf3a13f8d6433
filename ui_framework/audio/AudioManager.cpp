/*
 * Plays sound effects and background music through pooled audio items, and pushes the stored
 * volumes to the mixer. A request takes a parked item, or builds one when none is left, routes it
 * to its mixer group and starts the clip. One-shot items come back through their completion
 * action, which parks them again; the music item is held in bgAudioItem and reused for each new
 * track. Delayed effects go through a sound player kept per clip instead. Volumes follow a
 * separate path: a settings event makes the manager read the setting again and write it to the
 * mixer as decibels.
 */
#include "ui_framework/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "ui_framework/audio/AudioUltilities.h"
#include "ui_framework/audio/ZOVAudioSettings.h"

namespace ZOVExtension::Audio {

void AudioManager::Start() {
    // Owned tokens: released when the manager is destroyed, so a later settings change never reaches it.
    Own(ZOVAudioSettings::OnChangeAudioState.Subscribe(
        [this](AudioMixerGroupType t) { ResetMixerVolumn(t); }));
    Own(ZOVAudioSettings::OnChangeAudioVolumn.Subscribe(
        [this](AudioMixerGroupType t) { ResetMixerVolumn(t); }));
    // Defaults go in before the resets below, which read the settings back. The subscriptions
    // report changes only, so the starting volumes have to be pushed by hand.
    ZOVAudioSettings::SetDefault(AudioMixerGroupType::BgMusic, defaultBGMusicVolume);
    ZOVAudioSettings::SetDefault(AudioMixerGroupType::SFX, defaultSfxVolume);
    ResetMixerVolumn(AudioMixerGroupType::Master);
    ResetMixerVolumn(AudioMixerGroupType::BgMusic);
    ResetMixerVolumn(AudioMixerGroupType::SFX);
}

void AudioManager::PlaySFX(const std::shared_ptr<platform::AudioClip>& clip) {
    // PlaySound returns null for a null clip, and the item is used unchecked below.
    if (!clip) return;
    AudioItem* item = PlaySound(clip, AudioMixerGroupType::SFX, false);
    const platform::Handle<AudioItem> handle(item);
    // Setting the action after the sound has started is in time: the item reads `finished` only
    // once the clip's length + 0.1 s has passed.
    item->OnCompleted([handle] {
        if (AudioItem* i = handle.Get()) i->Recyle();
    });
}

void AudioManager::PlaySFX(const std::vector<std::shared_ptr<platform::AudioClip>>& clips) {
    for (const auto& clip : clips) PlaySFX(clip);
}

void AudioManager::Play3DSFX(const std::shared_ptr<platform::AudioClip>& clip,
                             const platform::Vector3& position, float maxDistance,
                             platform::AudioRolloffMode mode) {
    if (!clip) return;
    AudioItem* item = PlaySound(clip, AudioMixerGroupType::SFX, false);
    item->transform()->SetPosition(position);
    item->Set3DSound(mode, 0.0f, maxDistance);
    const platform::Handle<AudioItem> handle(item);
    item->OnCompleted([handle] {
        if (AudioItem* i = handle.Get()) {
            // PlaySound leaves the spatial blend alone, so without this the next plain effect to
            // reuse the item would still play as a 3D sound.
            i->SetNormalSound();
            i->Recyle();
        }
    });
}

void AudioManager::PlayDelaySFX(const std::shared_ptr<platform::AudioClip>& clip, float timeDelay) {
    if (!clip) return;
    GetSoundPlayer(clip->GetInstanceID()).PlaySound(clip).SetTimeDelay(timeDelay);
}

void AudioManager::PlayButtonClickSFX() {
    PlaySFX(buttonClickAudio);
}

void AudioManager::ChangeBGMusic(const std::shared_ptr<platform::AudioClip>& clip, bool overrideClip) {
    if (!clip) return;
    // Asking for the current track again lets it run on, so a caller may repeat the request
    // freely; overrideClip restarts it from the beginning.
    if (clip->GetInstanceID() == playingBGMusicID && !overrideClip) return;
    playingBGMusicID = clip->GetInstanceID();
    if (AudioItem* item = bgAudioItem.Get())
        item->PlaySoundLoop(clip);
    else
        bgAudioItem = PlaySound(clip, AudioMixerGroupType::BgMusic, true);
}

void AudioManager::PauseBGMusic() {
    if (AudioItem* item = bgAudioItem.Get()) item->PauseImmedietely();
}

void AudioManager::UnPauseBGMusic() {
    if (AudioItem* item = bgAudioItem.Get()) item->UnpauseImmedietely();
}

void AudioManager::ReplayBGMusic() {
    if (AudioItem* item = bgAudioItem.Get()) {
        // Ends a running fade and restores volume 1 first, since Play itself touches neither.
        item->UnpauseImmedietely();
        item->Play();
    }
}

AudioItem* AudioManager::PlaySound(const std::shared_ptr<platform::AudioClip>& clip,
                                   AudioMixerGroupType mixerType, bool isLoop) {
    if (!clip) return nullptr;
    AudioItem* item = GetAudioItem(mixerType);
    if (isLoop)
        item->PlaySoundLoop(clip);
    else
        item->PlaySoundOnce(clip);
    return item;
}

AudioItem* AudioManager::GetAudioItem(AudioMixerGroupType mixerType) {
    AudioItem* item = GetAudioItem();
    // Set on every request, because a pooled item may still be routed to its previous user's
    // group.
    item->SetMixer(GetMixerGroup(mixerType));
    return item;
}

AudioItem* AudioManager::GetAudioItem() {
    while (!UnuseAudioItems.empty()) {
        // Handles whose item is gone or being destroyed are dropped here: with two dead entries
        // before a live one, the third pass returns the live one.
        const platform::Handle<AudioItem> handle = UnuseAudioItems.pop();
        if (AudioItem* item = handle.Get(); item && !item->IsDestroying()) return item;
    }
    return InstantiateItem();
}

AudioItem* AudioManager::InstantiateItem() {
    if (AudioItem* templ = audioItemTemplate.Get()) {
        // A copy of the whole template: its children, its components and every setting of its source.
        if (platform::GameObject* go = platform::Instantiate(templ->gameObject(), transform()))
            if (AudioItem* item = go->GetComponent<AudioItem>()) return item;
        platform::Log::Warning("AudioManager could not copy its audio item template; using a plain item");
    } else {
        platform::Log::Warning("AudioManager has no audio item template; using a plain item");
    }
    platform::GameObject* go = platform::GameObject::Create("AudioItem");
    go->transform()->SetParent(transform(), false);
    go->AddComponent<platform::AudioSource>();
    return go->AddComponent<AudioItem>();
}

void AudioManager::RecycleAudioItem(AudioItem* item) {
    if (!item) return;
    const platform::Handle<AudioItem> handle(item);
    // Parking twice would put the item in the queue twice and hand it to two players.
    if (std::find(UnuseAudioItems.begin(), UnuseAudioItems.end(), handle) != UnuseAudioItems.end()) return;
    // A reused item starts with no completion action of its previous user.
    item->finished = nullptr;
    UnuseAudioItems.push(handle);
    // Stops a fade left by the previous user and restores volume 1, so the item isn't parked
    // paused or silent.
    item->UnpauseImmedietely();
    item->transform()->SetParent(transform());
    item->gameObject()->SetActive(false);
}

std::shared_ptr<platform::AudioMixerGroup> AudioManager::GetMixerGroup(AudioMixerGroupType mixerType) const {
    if (!mainMixer) return nullptr;
    return mainMixer->FindFirstMatchingGroup(AudioUltilities::GetMixerGroupName(mixerType));
}

void AudioManager::SetMixerVolume(AudioMixerGroupType mixerType, float value) {
    SetMixerVolume(AudioUltilities::GetVolumnParamName(mixerType), value);
}

void AudioManager::SetMixerVolume(std::string_view key, float value) {
    if (!mainMixer) return;
    // A stored volume outside [0, 1] (or not a number) would give a boost or NaN decibels.
    const float volume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    // A stored 1.4 is written as full volume, and NaN or infinity as 0.
    mainMixer->SetFloat(key, AudioUltilities::GetDbValue(volume));
}

void AudioManager::ResetMixerVolumn(AudioMixerGroupType type) {
    SetMixerVolume(AudioUltilities::GetVolumnParamName(type), ZOVAudioSettings::GetVolumn(type));
}

SoundPlayer& AudioManager::GetSoundPlayer(int id) {
    // An id seen before gets its existing player back; 0.1f is used only when a new one is built.
    return soundPlayers.try_emplace(id, 0.1f).first->second;
}

}  // namespace ZOVExtension::Audio
