/*
 * Holds one SFX audio item and plays the current model's voice clip on it whenever the random
 * timer fires; PlaySound puts another clip on the same item.
 */
#include "characters/effects/CharacterVoicePlayerVXT.h"

#include "characters/graphic/CharacterModelVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "ui_framework/audio/AudioManager.h"

ZOV_REGISTER_COMPONENT(CharacterVoicePlayerVXT, "CharacterVoicePlayerVXT")
    .Field("timer", &CharacterVoicePlayerVXT::timer);

using ZOVExtension::Audio::AudioManager;
using ZOVExtension::Audio::AudioMixerGroupType;

void CharacterVoicePlayerVXT::Start() {
    if (auto* audio = AudioManager::Ins()) soundPlayer = audio->GetAudioItem(AudioMixerGroupType::SFX);
}

void CharacterVoicePlayerVXT::Update() {
    auto* item = soundPlayer.Get();
    if (!item || item->IsPlaying()) return;
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    if (!gameplay || !gameplay->IsPlaying) return;
    // Asked only after the checks above, so the timer is not called while a clip sounds or play is
    // stopped.
    if (!timer.Call()) return;
    CharacterModelVXT* model = PlayerModel ? PlayerModel() : nullptr;
    if (model && model->VoiceSound) item->PlaySoundOnce(model->VoiceSound);
}

// Does not wait for a running clip or for play.
void CharacterVoicePlayerVXT::PlaySound(const std::shared_ptr<platform::AudioClip>& sound) {
    if (auto* item = soundPlayer.Get(); item && sound) item->PlaySoundOnce(sound);
}
