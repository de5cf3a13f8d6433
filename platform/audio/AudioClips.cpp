/*
 * Turns a content name into a shared clip: cache lookup first, then the name check, the file read
 * and the WAV decode, with the result cached under the exact name. Failures are logged but not
 * cached, so a later call for that name tries the disk again.
 */
#include "platform/audio/AudioClips.h"

#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>

#include "platform/core/Log.h"

namespace platform {

namespace {

struct Library {
    std::filesystem::path root = ZOV_CONTENT_DIR;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> cache;
};

Library& Lib() {
    // Never destroyed: cached clips are Objects, and the object registry may already be gone at exit.
    static Library* lib = new Library();
    return *lib;
}

// Judges the text alone, without touching the disk: "audio/click" passes, while "", "/click" and
// "a/../b" fail, the last although it would resolve inside the root.
bool SafeName(std::string_view name) {
    if (name.empty()) return false;
    const std::filesystem::path p(name);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClips::Load(std::string_view name) {
    Library& lib = Lib();
    const std::string key(name);
    if (auto it = lib.cache.find(key); it != lib.cache.end()) return it->second;
    if (!SafeName(name)) {
        Log::Error("Audio clip name refused (outside the content folder): " + key);
        return nullptr;
    }
    const std::filesystem::path file = lib.root / (key + ".wav");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Audio clip not found: " + file.string());
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    auto data = WavFile::Decode(bytes, &why);
    if (!data) {
        Log::Error("Audio clip " + file.string() + " cannot be read: " + why);
        return nullptr;
    }
    auto clip = AudioClip::Create(key, std::move(*data));
    lib.cache.emplace(key, clip);
    return clip;
}

void AudioClips::SetContentRoot(std::filesystem::path root) {
    // Clips already handed out live on with their holders; the next load of the same name reads
    // from the new root.
    Lib().root = std::move(root);
    Lib().cache.clear();
}

const std::filesystem::path& AudioClips::ContentRoot() {
    return Lib().root;
}

}  // namespace platform
