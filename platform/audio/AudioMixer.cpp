/*
 * Builds a mixer's groups and exposes their volumes by name. A group holds its parent strongly and
 * its mixer weakly, so it keeps the chain above it alive but not the mixer. A parameter writes the
 * group's own decibel value, and gain is worked out up the chain on each call, so a change reaches
 * the groups below without notifying them.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

#include "platform/core/Log.h"

namespace platform {

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    // Decibels become factors that multiply: -20 dB under a parent at -6 dB gives 0.1 * 0.501,
    // about 0.05.
    for (const AudioMixerGroup* g = this; g; g = g->parent_.get())
        gain *= std::pow(10.0f, g->volumeDb_ / 20.0f);
    return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    auto mixer = std::shared_ptr<AudioMixer>(new AudioMixer());
    mixer->SetName(std::move(name));
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      std::shared_ptr<AudioMixerGroup> parent) {
    auto group = std::shared_ptr<AudioMixerGroup>(new AudioMixerGroup());
    // Has to come before the moves below, which take the contents of name and parent.
    group->path_ = parent ? parent->path_ + "/" + name : name;
    group->SetName(std::move(name));
    group->parent_ = std::move(parent);
    group->mixer_ = weak_from_this();
    groups_.push_back(group);
    return group;
}

namespace {

// The '/' tests keep matches on whole names: in "Master/Sfx", "Master" matches as head and "Sfx"
// as tail, but "Mas" and "fx" do not. A middle part alone, such as "B" in "A/B/C", does not match.
// The size tests keep the index inside the path.
bool MatchesSubPath(std::string_view path, std::string_view subPath) {
    const bool whole = path == subPath;
    const bool head =
        path.size() > subPath.size() && path.starts_with(subPath) && path[subPath.size()] == '/';
    const bool tail = path.size() > subPath.size() && path.ends_with(subPath) &&
                      path[path.size() - subPath.size() - 1] == '/';
    return whole || head || tail;
}

}  // namespace

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    if (subPath.empty()) return groups_;
    for (const auto& g : groups_)
        if (MatchesSubPath(g->path(), subPath)) out.push_back(g);
    return out;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindFirstMatchingGroup(std::string_view subPath) const {
    if (subPath.empty()) return groups_.empty() ? nullptr : groups_.front();
    for (const auto& g : groups_)
        if (MatchesSubPath(g->path(), subPath)) return g;
    return nullptr;
}

// The pointer leads into parameters_, so a later ExposeVolume can invalidate it; callers use it at
// once.
const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

bool AudioMixer::ExposeVolume(std::string name, const std::shared_ptr<AudioMixerGroup>& group) {
    if (!group || group->audioMixer().get() != this || FindParameter(name)) return false;
    parameters_.push_back(Parameter{std::move(name), group});
    return true;
}

bool AudioMixer::SetFloat(std::string_view name, float valueDb) {
    const Parameter* p = FindParameter(name);
    if (!p) {
        Log::Warning("Audio mixer " + name_ + " has no exposed parameter " + std::string(name));
        return false;
    }
    p->group->volumeDb_ = valueDb;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& valueDb) const {
    const Parameter* p = FindParameter(name);
    if (!p) return false;
    valueDb = p->group->volumeDb_;
    return true;
}

}  // namespace platform
