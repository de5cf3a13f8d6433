#pragma once
// Speaks the player's voice clip at random intervals while play runs (the gameplay manager's IsPlaying).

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
    // Filled by the player: its current model. Unset, the voice has nothing to speak with.
    static inline std::function<CharacterModelVXT*()> PlayerModel;

    ZOVExtension::RandomCooldownTimer timer;
    platform::Handle<ZOVExtension::Audio::AudioItem> soundPlayer;

    void PlaySound(const std::shared_ptr<platform::AudioClip>& sound);
    std::string TypeName() const override { return "CharacterVoicePlayerVXT"; }

  protected:
    void Start() override;
    void Update() override;
};
