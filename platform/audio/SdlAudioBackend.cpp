/*
 * Plays voices through SDL_mixer, one mixer channel per voice. Open sets up the device and fills
 * the list of free channels; Start gets the clip's converted samples from a cache, takes a channel
 * and records it under the voice id. Later calls go through that record, so they ignore a voice
 * whose start failed. A voice that began playing gives its channel back in Stop, not when its clip
 * runs out.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/system/QuietStderr.h"

namespace platform {

namespace {
// Gain 0.5 gives 64 of SDL_mixer's 128; gains above 1 are capped at full volume.
int ToMixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    // The sound drivers that are missing each print their own errors while SDL tries them; one line of
    // ours says what came of it.
    bool opened = false;
    std::string why;
    {
        const QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
        } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            why = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            opened = true;
        }
    }
    if (!opened) {
        Log::Warning("No sound device, sound is off (" + why + ")");
        return nullptr;
    }
    auto backend = std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with other settings than asked, and Start needs the real ones to
    // turn seconds into bytes.
    Mix_QuerySpec(&frequency, &format, &channels);
    backend->frequency_ = frequency;
    backend->frameBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    backend->channelCount_ = Mix_AllocateChannels(32);
    for (int c = backend->channelCount_ - 1; c >= 0; --c) backend->freeChannels_.push_back(c);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    // Partial chunks point into the samples of the cached ones, so they are freed first, and only
    // once every channel is halted.
    for (auto& [id, v] : voices_)
        if (v.partial) Mix_FreeChunk(v.partial);
    for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.GetInstanceID()); it != chunks_.end()) return it->second;
    // SDL_mixer converts a WAV to the device format; the clip's own samples go through an in-memory file.
    const std::vector<uint8_t> wav = WavFile::Encode(clip.data());
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) Log::Error("Audio clip " + clip.name() + " cannot be played: " + Mix_GetError());
    // A null chunk is stored too, so a clip that cannot be converted is tried and logged once.
    chunks_.emplace(clip.GetInstanceID(), chunk);
    return chunk;
}

// Free channels are pushed from high to low, so the lowest is handed out first. With all 32 busy
// the count doubles to 64: 63 down to 32 are pushed and 32 is returned.
int SdlAudioBackend::TakeChannel() {
    if (freeChannels_.empty()) {
        const int grown = Mix_AllocateChannels(channelCount_ * 2);
        for (int c = grown - 1; c >= channelCount_; --c) freeChannels_.push_back(c);
        channelCount_ = grown;
        if (freeChannels_.empty()) return -1;
    }
    const int c = freeChannels_.back();
    freeChannels_.pop_back();
    return c;
}

void SdlAudioBackend::Start(const VoiceStart& start) {
    if (!start.clip) return;
    Mix_Chunk* chunk = ChunkFor(*start.clip);
    if (!chunk) return;
    Mix_Chunk* partial = nullptr;
    Mix_Chunk* play = chunk;
    // Truncating to whole frames before multiplying keeps the cut on a frame boundary: 0.5 s at
    // 44100 Hz with 4-byte frames skips 22050 * 4 = 88200 bytes.
    if (start.offset > 0.0f && !start.loop) {
        // Start part-way: a chunk over the tail of the converted samples (no copy).
        const Uint32 skip = static_cast<Uint32>(start.offset * frequency_) * static_cast<Uint32>(frameBytes_);
        if (skip >= chunk->alen) return;
        partial = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
        play = partial ? partial : chunk;
    }
    // A looping voice always starts at the top: SDL_mixer loops whole chunks only.
    const int channel = TakeChannel();
    if (channel < 0) {
        if (partial) Mix_FreeChunk(partial);
        return;
    }
    // A channel keeps the volume of its previous voice, so the new one is set before playing
    // starts.
    Mix_Volume(channel, ToMixVolume(start.gain));
    if (Mix_PlayChannel(channel, play, start.loop ? -1 : 0) < 0) {
        Log::Warning(std::string("Audio channel refused a clip: ") + Mix_GetError());
        freeChannels_.push_back(channel);
        if (partial) Mix_FreeChunk(partial);
        return;
    }
    voices_[start.voice] = Voice{channel, partial};
}

void SdlAudioBackend::Pause(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) Mix_Pause(it->second.channel);
}

void SdlAudioBackend::Resume(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) Mix_Resume(it->second.channel);
}

void SdlAudioBackend::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Mix_HaltChannel(it->second.channel);
    if (it->second.partial) Mix_FreeChunk(it->second.partial);  // halted first: the mixer no longer reads it
    freeChannels_.push_back(it->second.channel);
    voices_.erase(it);
}

void SdlAudioBackend::SetGain(VoiceId voice, float gain) {
    if (auto it = voices_.find(voice); it != voices_.end()) Mix_Volume(it->second.channel, ToMixVolume(gain));
}

}  // namespace platform
