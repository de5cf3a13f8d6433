#pragma once
// Where the game keeps its files for this user (XDG base directories).

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The folder under the user's data directory that belongs to this game.
inline constexpr std::string_view kDataDirectoryName = "zov-game";
// The preference store's file inside the data directory.
inline constexpr std::string_view kPreferenceFileName = "prefs.sqlite3";
// The file beside the store that a running game holds an exclusive lock on.
inline constexpr std::string_view kLockFileName = "game.lock";

// $XDG_DATA_HOME/zov-game when that is set to an absolute path, otherwise ~/.local/share/zov-game (home
// from $HOME, else the user database). Not created here; opening the store creates it.
std::filesystem::path DefaultDataDirectory();

// The rule behind DefaultDataDirectory for given variable values (null or empty when unset). A relative
// $XDG_DATA_HOME is ignored, as the XDG rules require. With no usable home either, the result is the
// relative "zov-game" (the working directory).
std::filesystem::path DataDirectoryFor(const char* xdgDataHome, const char* home);

// An exclusive lock on a data directory (flock on its kLockFileName), so that a second copy of the game
// never writes into the save the first one plays. Held until the object goes; the system releases it when
// the process dies, so a crash never leaves the directory locked.
class DataDirectoryLock {
  public:
    enum class Result { Held, InUse, Failed };

    DataDirectoryLock() = default;
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    // Takes the lock on the directory (which must exist). InUse: another process holds it; Failed: the lock
    // file cannot be made or locked, with the reason in `why`.
    Result Acquire(const std::filesystem::path& directory, std::string* why = nullptr);
    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace platform
