/*
 * Settles on one content folder by trying the sources in a fixed order, with the presence of the
 * first scene's file as the test. A folder named by option or environment is final: if it fails
 * the test, the result carries an error and no later source is tried. The installed folder is
 * passed over silently when it fails.
 */
#include "apps/game/ContentFolder.h"

#include <system_error>

#include "apps/game/Boot.h"

namespace game {

namespace fs = std::filesystem;

bool ContentFolder::HasContent(const fs::path& folder) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable folder answer false instead of
    // throwing.
    return fs::is_regular_file(folder / "scenes" / (std::string(kFirstScene) + ".json"), ec);
}

fs::path ContentFolder::InstalledBeside(const fs::path& executable) {
    // Drops the file name, then its folder: /opt/zov/bin/zov_game gives
    // /opt/zov/share/zov-game/content.
    return executable.parent_path().parent_path() / "share" / "zov-game" / "content";
}

fs::path ContentFolder::RunningExecutable(const fs::path& fallback) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) return fallback;
    return self;
}

ContentFolder ContentFolder::Find(const std::string& option, const char* environment,
                                  const fs::path& executable, const fs::path& built) {
    ContentFolder found;
    auto asked = [&](const fs::path& folder, const char* from) {
        found.path = folder;
        found.from = from;
        if (!HasContent(folder))
            found.error = std::string(from) + ": '" + folder.string() +
                          "' holds no game content (no scenes/" + kFirstScene + ".json)";
        return found;
    };
    if (!option.empty()) return asked(option, "--content-dir");
    if (environment && *environment) return asked(environment, "ZOV_CONTENT_DIR");
    if (!executable.empty()) {
        const fs::path beside = InstalledBeside(executable);
        if (HasContent(beside)) {
            found.path = beside;
            found.from = "beside the executable";
            return found;
        }
    }
    // Boot names this folder when the first scene is missing from it.
    found.path = built;
    found.from = "the source tree";
    return found;
}

}  // namespace game
