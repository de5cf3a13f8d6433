/*
 * Gives tests scratch space on disk: a scoped directory named after the process and a running
 * count, and two helpers that move whole files to and from strings in binary mode.
 */
#pragma once
// A fresh directory under the system temp directory, removed with everything in it at the end of the test.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace platform::testing {

class TempDirectory {
  public:
    TempDirectory() {
        static int counter = 0;
        // The process id keeps test processes running side by side apart; the counter does so for
        // objects within one process.
        path_ = std::filesystem::temp_directory_path() /
                ("zov-prefs-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Process ids get reused, so leftovers under the same name are cleared first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDirectory() {
        std::error_code ignored;
        // The error_code overload does not throw on failure, which would terminate the program
        // from a destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace platform::testing
