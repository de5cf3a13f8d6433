/*
 * Owns the back-end and a list of handles to the registered sources, and advances each source once
 * per update. Handles that have become none are dropped at the start of both walks, in Update and
 * SetBackend.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Scratch.h"

namespace platform {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>()) {}

AudioSystem& AudioSystem::Current() {
    Runtime& rt = Runtime::Current();
    if (auto* sys = rt.GetSystem<AudioSystem>()) return *sys;
    return rt.AddSystem(std::make_unique<AudioSystem>(nullptr));
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
    // Pruned first because the loop below uses every handle without a check. By then the new
    // back-end is in place, so the restarted voices begin on it and not on the old one.
    std::erase_if(sources_, [](const Handle<AudioSource>& h) { return h.IsNone(); });
    for (const auto& h : sources_) h->RestartVoices();
}

void AudioSystem::Register(AudioSource* source) {
    sources_.emplace_back(source);
}

void AudioSystem::Update() {
    // Unscaled time keeps sound running while the game's time scale is 0.
    const double dt = Runtime::Current().unscaledDeltaTime();
    std::erase_if(sources_, [](const Handle<AudioSource>& h) { return h.IsNone(); });
    // A source's stop may not change the list, but be safe: walk a copy, on a scratch list.
    ScratchVector<Handle<AudioSource>> snapshot;
    snapshot->assign(sources_.begin(), sources_.end());
    for (const auto& h : *snapshot)
        if (AudioSource* s = h.Get()) s->Advance(dt);
}

}  // namespace platform
