#pragma once
// Plays one of its clips, picked at random, as a sound effect whenever the named animation event fires.

#include <memory>
#include <string>
#include <vector>

#include "framework/common/AnimationEventTrigger.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"

class AnimationSoundPlayerVXT : public platform::RegisteredComponent<AnimationSoundPlayerVXT> {
  public:
    platform::Handle<ZOVExtension::AnimationEventTrigger> trigger;
    std::vector<std::shared_ptr<platform::AudioClip>> sounds;
    std::string eventName;

    void PlaySound();

  protected:
    void Start() override;
    void OnDestroy() override;
};
