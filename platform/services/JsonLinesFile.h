#pragma once
// A file of JSON lines in the data directory that a desktop stand-in appends to (analytics, attribution).
// A line that cannot be written is dropped. The failure is logged once per cause, not once per line, and
// again only after a line has got through since.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class JsonLinesFile {
  public:
    // `owner` begins the log line ("Analytics").
    JsonLinesFile(std::filesystem::path file, std::string owner);

    // Appends the line and a line break; makes the folder when it is missing.
    void Append(std::string_view line);
    const std::filesystem::path& Path() const { return file_; }

  private:
    std::filesystem::path file_;
    std::string owner_;
    std::string failure_;  // the cause last logged, until a line gets through
};

}  // namespace platform
