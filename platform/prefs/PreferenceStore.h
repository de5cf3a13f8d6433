#pragma once
// Persistent key-value store of 32-bit ints, 32-bit floats and strings (SQLite underneath).
// Every set is written at once; there is no flush. A set that meets another program's lock on the file
// never waits: it is kept in memory (reads see it) and written, with every set after it, in one
// transaction as soon as the file is free again. Reading a key stored with another type gives the default.
// Errors are logged (keys, never values) and never thrown; a failed get gives the default. Main thread only.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// How a store came to be open, for the start-up to read before play.
enum class StoreStatus {
    Opened,      // an existing store of this game passed its checks
    Created,     // there was no file: a new store was made
    EmptyFile,   // the file had 0 bytes: it became a new store (logged once)
    MovedAside,  // the file failed its checks: it was moved aside and a new store made with its readable rows
    InMemory,    // asked for: nothing outlives the object
    ReadOnly,    // the file or its folder is write-protected: left as it was; values live in memory
    NotOwned,    // the file or its folder belongs to another user: left as it was; values live in memory
    Busy,        // another program held the file while it was opened: left as it was; values live in memory
    Unavailable,  // no store could be made there (the folder is a file, cannot be made, ...): in memory
};
const char* ToString(StoreStatus status);

struct StoreHealth {
    StoreStatus status = StoreStatus::InMemory;
    std::filesystem::path file;   // the store file; empty in memory
    std::filesystem::path where;  // the path the cause is about (the file or its folder)
    std::string cause;            // why the file is not used, or what was wrong with a file moved aside
    // MovedAside: where the old file went, the rows copied from it, the rows of the wrong form left out.
    std::filesystem::path movedAside;
    int salvaged = 0;
    int malformed = 0;

    // True when what the session stores is kept in the file: Opened, Created, EmptyFile, MovedAside.
    bool Keeps() const;
};

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    // A store that lives only as long as the object (tests, benchmarks).
    static std::unique_ptr<PreferenceStore> OpenInMemory();
    // A store in one file; parent directories are created. A file that is corrupt or not a store of this
    // game is moved aside (renamed with a ".corrupt-<unix seconds>[-<n>]" suffix, never over another
    // file), the error is logged, and the store opens empty. A file that cannot be written (read-only,
    // another user's, held by another program) is never moved or changed: the store lives in memory and
    // its Health says why. Never null.
    static std::unique_ptr<PreferenceStore> OpenFile(const std::filesystem::path& file);
    // What OpenFile would find at `file` without opening it: Unavailable, NotOwned or ReadOnly with the
    // cause, else Created (no file), EmptyFile (0 bytes) or Opened (a file to check). Makes the missing
    // folders; changes nothing else and logs nothing.
    static StoreHealth Inspect(const std::filesystem::path& file);

    // How this store was opened.
    virtual const StoreHealth& Health() const = 0;
    // Sets that met another program's lock and are not in the file yet (0 when everything is written).
    virtual size_t PendingWrites() const = 0;
    // The end of a session: tries to write the waiting sets, again and again for up to `limit` of real
    // time. What still waits then is dropped, and logged as lost. False when anything was lost. Closing
    // the store does this with kQuitWait.
    virtual bool WriteWaiting(std::chrono::milliseconds limit) = 0;
    static constexpr std::chrono::milliseconds kQuitWait{3000};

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
