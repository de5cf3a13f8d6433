/*
 * Builds the data path from environment variables, asking the user database only when $HOME is not
 * an absolute path. The path rule itself takes plain strings, so it can run without the
 * environment.
 */
#include "platform/prefs/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace platform {

namespace {
bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

// The home directory from the user database, for sessions started without $HOME.
std::string HomeFromUserDatabase() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no size to suggest; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    // pw_dir points into buffer, so it is copied into the returned string before buffer is freed.
    return found->pw_dir;
}
}  // namespace

std::filesystem::path DataDirectoryFor(const char* xdgDataHome, const char* home) {
    if (IsAbsolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / kDataDirectoryName;
    if (IsAbsolute(home)) return std::filesystem::path(home) / ".local" / "share" / kDataDirectoryName;
    return std::filesystem::path(kDataDirectoryName);
}

std::filesystem::path DefaultDataDirectory() {
    const char* home = std::getenv("HOME");
    // Declared outside the if because home points into it until the return.
    std::string fromDatabase;
    if (!IsAbsolute(home)) {
        fromDatabase = HomeFromUserDatabase();
        home = fromDatabase.c_str();
    }
    return DataDirectoryFor(std::getenv("XDG_DATA_HOME"), home);
}

}  // namespace platform
