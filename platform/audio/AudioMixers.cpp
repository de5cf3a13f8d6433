/*
 * Maps names to builders and hands out the mixer a builder last made for as long as something else
 * holds it; after that, the next request builds again. Decoding a content field goes through the
 * same lookup, so content and code that name one mixer share the object.
 */
#include "platform/audio/AudioMixers.h"

#include <map>

namespace platform {

namespace {

// Held weakly: a mixer is an object of the runtime and must not outlive it in a static table.
struct Entry {
    AudioMixers::Builder builder;
    std::weak_ptr<AudioMixer> built;
};

// Created on the first call, so registering from another file's static initialiser works. The
// transparent comparator lets find take a string_view without building a string.
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

}  // namespace

void AudioMixers::Register(std::string name, Builder builder) {
    Table()[std::move(name)] = Entry{std::move(builder), {}};
}

std::shared_ptr<AudioMixer> AudioMixers::Get(std::string_view name) {
    auto it = Table().find(name);
    if (it == Table().end() || !it->second.builder) return nullptr;
    if (auto live = it->second.built.lock()) return live;
    auto mixer = it->second.builder();
    it->second.built = mixer;
    return mixer;
}

void AudioMixers::ClearBuilt() {
    for (auto& [name, entry] : Table()) entry.built.reset();
}

void FieldCodec<std::shared_ptr<AudioMixer>>::Decode(const nlohmann::json& value,
                                                     std::shared_ptr<AudioMixer>& out, ReadContext& ctx) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    if (!value.is_object() || value.size() != 1 || !value.contains("mixer") || !value["mixer"].is_string())
        ctx.Fail("expected {\"mixer\": \"name\"} or null");
    const std::string name = value["mixer"].get<std::string>();
    out = AudioMixers::Get(name);
    if (!out) ctx.Fail("no mixer is registered under the name '" + name + "'");
}

}  // namespace platform
