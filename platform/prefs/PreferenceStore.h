#pragma once
// Persistent key-value store of 32-bit ints, 32-bit floats and strings (SQLite underneath).
// Every set is written at once; there is no flush. Reading a key stored with another type gives the default.
// Errors are logged (keys, never values) and never thrown; a failed get gives the default. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    // A store that lives only as long as the object (tests, benchmarks).
    static std::unique_ptr<PreferenceStore> OpenInMemory();
    // A store in one file; parent directories are created. A file that cannot be opened or is corrupt is
    // moved aside (renamed with a ".corrupt-<unix seconds>[-<n>]" suffix, never over another file), the
    // error is logged, and the store opens empty. Never null: with no usable file it lives in memory.
    static std::unique_ptr<PreferenceStore> OpenFile(const std::filesystem::path& file);

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
};

// The process-wide store the game reads and writes, in the engine's static style. The runtime installs
// one at start (a file in the data directory, or in memory for tests); until then an in-memory one is used.
class PlayerPrefs {
  public:
    // Installs the store; the previous one is closed. Passing null installs a fresh in-memory store.
    static void Install(std::unique_ptr<PreferenceStore> store);
    static PreferenceStore& Store();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
};

}  // namespace platform
