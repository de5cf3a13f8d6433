#pragma once
// Clips by content name: "audio/click" is the file <content root>/audio/click.wav. One shared clip per name
// (later loads return the same object). Names come from data, so a name that is absolute or climbs out of
// the content root ("..") is refused.

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioClips {
  public:
    // None (with a logged error naming the file) when the name is refused, the file is missing or it is
    // not a WAV file we can play.
    static std::shared_ptr<AudioClip> Load(std::string_view name);

    // Default: the repository's content folder. Changing it empties the cache.
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& ContentRoot();
};

}  // namespace platform
