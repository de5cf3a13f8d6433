#pragma once
// Command line of the game executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct GameOptions {
    // The longest run --seconds asks for: a week.
    static constexpr double kMaxSeconds = 7.0 * 24.0 * 3600.0;

    bool headless = false;
    bool help = false;
    bool verbose = false;           // print the developer's debug lines too
    std::optional<double> seconds;  // headless: game seconds to simulate; window: seconds before quitting
    uint32_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;      // empty: the user's data directory
    std::string contentDir;   // empty: found beside the executable (or ZOV_CONTENT_DIR)
    bool noSave = false;      // keep nothing: the store lives in memory and the data directory is not used
    std::string screenshot;   // window: PNG file for the last frame drawn
    std::string inputScript;  // headless: JSON input script to replay (implies headless)
    bool showFps = false;     // the HUD's frame counter on
    std::string error;        // set when the command line is wrong

    static GameOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace game
