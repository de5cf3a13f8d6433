/*
 * Works out the user's data folder from environment values, with the user database as fallback for
 * the home, and locks a folder through flock. The path functions only compute; Acquire opens a
 * file in the folder and keeps its descriptor in fd_, which holds the lock until destruction.
 */
#include "platform/prefs/DataDirectory.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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
    // sysconf returns -1 when it has no limit to give; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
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
    // Declared outside the block because home may point into its buffer until the return.
    std::string fromDatabase;
    if (!IsAbsolute(home)) {
        fromDatabase = HomeFromUserDatabase();
        home = fromDatabase.c_str();
    }
    return DataDirectoryFor(std::getenv("XDG_DATA_HOME"), home);
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

DataDirectoryLock::Result DataDirectoryLock::Acquire(const std::filesystem::path& directory,
                                                     std::string* why) {
    if (fd_ >= 0) return Result::Held;
    const std::filesystem::path file = directory / kLockFileName;
    // O_CLOEXEC stops a program started through exec from inheriting the descriptor and keeping
    // the lock alive after this process closes it.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (why) *why = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Result::Failed;
    }
    int locked;
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK; only a signal's EINTR
    // repeats the call.
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Result::InUse;
        if (why) *why = "cannot lock " + file.string() + ": " + std::strerror(error);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Held;
}

}  // namespace platform
