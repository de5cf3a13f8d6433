#pragma once
// Mixers by name. A mixer is built in code (its groups and parameters are asset data), so a program
// registers a builder under a name once, and content names the mixer: {"mixer": "MainMixer"}. One shared
// mixer per name while anything holds it, built on first use.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioMixer.h"
#include "platform/content/FieldCodec.h"

namespace platform {

class AudioMixers {
  public:
    using Builder = std::function<std::shared_ptr<AudioMixer>()>;
    // Replaces a builder of the same name (and forgets the mixer it built).
    static void Register(std::string name, Builder builder);
    // The shared mixer; none when no builder has the name or it built none.
    static std::shared_ptr<AudioMixer> Get(std::string_view name);
    // Forgets the built mixers (the builders stay), so the next Get builds a fresh one.
    static void ClearBuilt();
};

template <>
struct FieldCodec<std::shared_ptr<AudioMixer>> {
    static void Decode(const nlohmann::json& value, std::shared_ptr<AudioMixer>& out, ReadContext& ctx);
    static void Remap(std::shared_ptr<AudioMixer>&, const RemapContext&) {}
};

}  // namespace platform
