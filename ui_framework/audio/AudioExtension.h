#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "ui_framework/audio/AudioItem.h"

namespace ZOVExtension::Audio {

class AudioExtension {
  public:
    // Returns every live item of the list to the audio manager, then empties the list.
    static void Recyle(std::vector<platform::Handle<AudioItem>>& items);
};

}  // namespace ZOVExtension::Audio
