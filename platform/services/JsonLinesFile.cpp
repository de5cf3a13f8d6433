/*
 * Appends lines by opening and closing the file for each one, and remembers the last failure so
 * that repeats of it stay quiet.
 */
#include "platform/services/JsonLinesFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::string owner)
    : file_(std::move(file)), owner_(std::move(owner)) {}

void JsonLinesFile::Append(std::string_view line) {
    std::error_code ec;
    // The error code is not looked at: if the folder cannot be made, fopen fails below and gives
    // the cause.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::string cause;
    if (std::FILE* out = std::fopen(file_.c_str(), "ab")) {
        const bool written =
            std::fwrite(line.data(), 1, line.size(), out) == line.size() && std::fputc('\n', out) != EOF;
        // Saved before fclose, which can change errno. fclose is checked too, since buffered bytes
        // may fail only there.
        const int error = errno;
        if (std::fclose(out) != 0 || !written) cause = std::strerror(written ? errno : error);
    } else {
        cause = std::strerror(errno);
    }
    if (cause.empty()) {
        failure_.clear();
        return;
    }
    if (cause == failure_) return;
    failure_ = cause;
    Log::Error(owner_ + ": cannot append to " + file_.string() + " (" + cause +
               "); its lines are dropped until it can");
}

}  // namespace platform
