#pragma once
// The game's sound clips for springs, breaking, collecting, doors, knock-outs and button presses. A clip left
// out of the content is none: its sound is simply not played.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/content/ScriptableObject.h"

class GameAudioConfigVXT : public platform::ScriptableObject {
  public:
    std::shared_ptr<platform::AudioClip> Spring;
    std::shared_ptr<platform::AudioClip> Break;
    std::shared_ptr<platform::AudioClip> Collect;
    std::shared_ptr<platform::AudioClip> DoorOpen;
    std::shared_ptr<platform::AudioClip> Bonk;
    std::shared_ptr<platform::AudioClip> ButtonPress;
};
