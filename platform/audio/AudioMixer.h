#pragma once
// An audio mixer asset: a tree of groups and named, exposed volume parameters in decibels. Built in code
// (the groups and parameters are asset data):
//
//   auto mixer = AudioMixer::Create("Main");
//   auto master = mixer->AddGroup("Master");
//   mixer->AddGroup("Sfx", master);
//   mixer->ExposeVolume("SfxVolume", mixer->FindMatchingGroups("Sfx")[0]);
//   mixer->SetFloat("SfxVolume", -6.0f);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Object.h"

namespace platform {

class AudioMixer final : public Object, public std::enable_shared_from_this<AudioMixer> {
  public:
    static std::shared_ptr<AudioMixer> Create(std::string name);

    // A new group under `parent` (a root group when none). Names are not required to be unique.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = {});
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }

    // Groups whose path is `subPath`, starts with it, or ends with it, cut at '/', in creation order:
    // "Master" finds "Master" and all below it; "Sfx" finds "Master/Sfx".
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    // The first of those (null when none), without building the list: sounds ask for it on every play.
    std::shared_ptr<AudioMixerGroup> FindFirstMatchingGroup(std::string_view subPath) const;

    // Exposes the group's volume under a parameter name (value 0 dB until set). False when the name is
    // taken or the group belongs to another mixer.
    bool ExposeVolume(std::string name, const std::shared_ptr<AudioMixerGroup>& group);
    // False (nothing changes) when no parameter has this name.
    bool SetFloat(std::string_view name, float valueDb);
    bool GetFloat(std::string_view name, float& valueDb) const;

  private:
    AudioMixer() = default;

    struct Parameter {
        std::string name;
        std::shared_ptr<AudioMixerGroup> group;
    };
    const Parameter* FindParameter(std::string_view name) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
};

}  // namespace platform
