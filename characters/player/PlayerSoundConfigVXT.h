#pragma once
// The player's sounds. A "random clip" of a list is one of its clips chosen uniformly, played as an effect.

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/content/ScriptableObject.h"

class PlayerSoundConfigVXT : public platform::ScriptableObject {
  public:
    using Clips = std::vector<std::shared_ptr<platform::AudioClip>>;

    float footStepDelayWalk{};  // not read
    float footStepDelayRun{};   // not read
    Clips footStepWalkSounds;   // not read
    Clips footStepRunSounds;
    Clips jumpSounds;
    Clips actionSounds;
    Clips landingSounds;
    Clips hardLandingSounds;
    Clips climbSounds;
    std::shared_ptr<platform::AudioClip> deadSound;
    std::shared_ptr<platform::AudioClip> SupperJump;  // not read
    std::shared_ptr<platform::AudioClip> Collect;

    // Plays one clip of the list, chosen uniformly; nothing for an empty list or without a sound manager.
    static void PlayRandom(const Clips& clips);
};
