#include "platform/prefs/PreferenceStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/prefs/SqlitePreferenceStore.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Write permission is read from the mode bits as well as asked of the system: a user who write-protects
// the file means it, and a process with the right to ignore the bits (root) must not write there either.
// A file or folder of another user is left alone for the same reason: what we made there would be ours,
// and that user's next run could not write it.
// Empty when the path (which exists, as `st`) can be written by this user; else why not, with the status.
std::string WhyNotWritable(const fs::path& path, const struct stat& st, bool folder, StoreStatus& status) {
    const std::string what = folder ? "the folder " : "the file ";
    if (st.st_uid != ::geteuid()) {
        status = StoreStatus::NotOwned;
        return what + "belongs to another user (uid " + std::to_string(st.st_uid) + ")";
    }
    const mode_t bits = folder ? (S_IWUSR | S_IXUSR) : S_IWUSR;
    if ((st.st_mode & bits) != bits) {
        status = StoreStatus::ReadOnly;
        return what + "is read-only";
    }
    if (::access(path.c_str(), folder ? (W_OK | X_OK) : W_OK) != 0) {
        const int error = errno;
        status = error == EROFS || error == EACCES || error == EPERM ? StoreStatus::ReadOnly
                                                                     : StoreStatus::Unavailable;
        return what + "cannot be written (" + std::strerror(error) + ")";
    }
    return {};
}

StoreHealth Refused(StoreHealth health, StoreStatus status, fs::path where, std::string cause) {
    health.status = status;
    health.where = std::move(where);
    health.cause = std::move(cause);
    return health;
}

}  // namespace

const char* ToString(StoreStatus status) {
    switch (status) {
        case StoreStatus::Opened:
            return "opened";
        case StoreStatus::Created:
            return "created new";
        case StoreStatus::EmptyFile:
            return "empty file";
        case StoreStatus::MovedAside:
            return "damaged, moved aside";
        case StoreStatus::InMemory:
            return "in memory";
        case StoreStatus::ReadOnly:
            return "read-only";
        case StoreStatus::NotOwned:
            return "not the user's";
        case StoreStatus::Busy:
            return "busy";
        case StoreStatus::Unavailable:
            return "unavailable";
    }
    return "unknown";
}

bool StoreHealth::Keeps() const {
    return status == StoreStatus::Opened || status == StoreStatus::Created ||
           status == StoreStatus::EmptyFile || status == StoreStatus::MovedAside;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    return SqlitePreferenceStore::OpenInMemory();
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const std::filesystem::path& file) {
    return SqlitePreferenceStore::OpenFile(file);
}

StoreHealth PreferenceStore::Inspect(const std::filesystem::path& file) {
    StoreHealth health;
    health.file = file;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        std::string why = std::strerror(errno);
        if (errno == ENOENT) {
            std::error_code ec;
            fs::create_directories(folder, ec);
            why = ec ? ec.message() : std::string();
        }
        if (!why.empty() || ::stat(folder.c_str(), &st) != 0)
            return Refused(std::move(health), StoreStatus::Unavailable, folder,
                           "the folder could not be made (" + why + ")");
    }
    if (!S_ISDIR(st.st_mode))
        return Refused(std::move(health), StoreStatus::Unavailable, folder, "it is a file, not a folder");
    StoreStatus status = StoreStatus::Opened;
    if (std::string why = WhyNotWritable(folder, st, true, status); !why.empty())
        return Refused(std::move(health), status, folder, std::move(why));

    // The store and the files SQLite keeps beside it; what it would write into must be ours to write.
    bool exists = false, empty = false, logHolds = false;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path path = file.native() + suffix;
        if (::stat(path.c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode))
            return Refused(std::move(health), StoreStatus::Unavailable, path, "it is not a regular file");
        if (std::string why = WhyNotWritable(path, st, false, status); !why.empty())
            return Refused(std::move(health), status, path, std::move(why));
        if (*suffix == '\0') {
            exists = true;
            empty = st.st_size == 0;
        } else if (std::string_view(suffix) == "-wal") {
            logHolds = st.st_size > 0;
        }
    }
    // A new store written only into its log has an empty file beside a full log: that is no empty store.
    health.status = !exists              ? StoreStatus::Created
                    : empty && !logHolds ? StoreStatus::EmptyFile
                                         : StoreStatus::Opened;
    return health;
}

}  // namespace platform
