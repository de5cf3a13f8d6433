#pragma once
// Where the game reads its content (scenes, records, templates, sounds): the --content-dir option, else
// the ZOV_CONTENT_DIR environment variable, else the content installed beside the executable
// (<prefix>/share/zov-game/content for <prefix>/bin/zov_game), else the source tree's content folder the
// build was made from.

#include <filesystem>
#include <string>

namespace game {

struct ContentFolder {
    std::filesystem::path path;
    std::string from;   // "--content-dir", "ZOV_CONTENT_DIR", "beside the executable", "the source tree"
    std::string error;  // set when a folder that was asked for has no content

    // option: the --content-dir value (empty when not given); environment: ZOV_CONTENT_DIR's value (null
    // or empty when unset); executable: the running executable's path; built: the source tree's folder.
    static ContentFolder Find(const std::string& option, const char* environment,
                              const std::filesystem::path& executable, const std::filesystem::path& built);
    // The running executable's path (from /proc), or fallback when it cannot be read.
    static std::filesystem::path RunningExecutable(const std::filesystem::path& fallback);
    // Where an installed game keeps its content, relative to the executable's folder.
    static std::filesystem::path InstalledBeside(const std::filesystem::path& executable);
    // A folder holds the game's content when it has the first scene.
    static bool HasContent(const std::filesystem::path& folder);
};

}  // namespace game
