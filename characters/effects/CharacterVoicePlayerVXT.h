#pragma once
// Speaks the player's voice clip at random intervals while play runs.

#include <functional>
#include <memory>

#include "framework/common/RandomCooldownTimer.h"
#include "framework/common/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Handle.h"
#include "ui_framework/audio/AudioItem.h"

class CharacterModelVXT;

class CharacterVoicePlayerVXT : public ZOVExtension::Singleton<CharacterVoicePlayerVXT> {
  public:
    // Filled by the layers above: the gameplay manager says whether play runs, the player names its model.
    // Unset, play does not count as running and the voice stays silent.
    static inline std::function<bool()> IsGameplayPlaying;
    static inline std::function<CharacterModelVXT*()> PlayerModel;

    ZOVExtension::RandomCooldownTimer timer;
    platform::Handle<ZOVExtension::Audio::AudioItem> soundPlayer;

    void PlaySound(const std::shared_ptr<platform::AudioClip>& sound);
    std::string TypeName() const override { return "CharacterVoicePlayerVXT"; }

  protected:
    void Start() override;
    void Update() override;
};
