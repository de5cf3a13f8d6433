#pragma once
// Where the game keeps its files for this user (XDG base directories).

#include <filesystem>
#include <string_view>

namespace platform {

// The folder under the user's data directory that belongs to this game.
inline constexpr std::string_view kDataDirectoryName = "zov-game";
// The preference store's file inside the data directory.
inline constexpr std::string_view kPreferenceFileName = "prefs.sqlite3";

// $XDG_DATA_HOME/zov-game when that is set to an absolute path, otherwise ~/.local/share/zov-game (home
// from $HOME, else the user database). Not created here; opening the store creates it.
std::filesystem::path DefaultDataDirectory();

// The rule behind DefaultDataDirectory for given variable values (null or empty when unset). A relative
// $XDG_DATA_HOME is ignored, as the XDG rules require. With no usable home either, the result is the
// relative "zov-game" (the working directory).
std::filesystem::path DataDirectoryFor(const char* xdgDataHome, const char* home);

}  // namespace platform
