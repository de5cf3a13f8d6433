/*
 * Turns the argument list into one options value in a single pass from left to right, stopping at
 * the first mistake, whose text is left in error. Options that take a value consume the next
 * argument through small lambdas that share the loop's index. Rules that involve several options
 * wait until the pass is over, so the order of arguments doesn't matter to them.
 */
#include "apps/game/GameOptions.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // from_chars skips no leading spaces and stops at the first character it can't use, so the end
    // check is what rejects "10s". Empty text fails with an error code, as does a number too large
    // for T, such as 4294967296 for a 32-bit seed.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

GameOptions GameOptions::Parse(const std::vector<std::string>& args) {
    GameOptions o;
    for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                o.error = std::string(flag) + " needs a value";
                return nullptr;
            }
            // Moves the loop's own index onto the value, so the next turn starts after it. The
            // value is taken as it stands, even if it looks like an option: "--data-dir
            // --headless" names a folder called "--headless".
            return &args[++i];
        };
        // A path option: an empty path would quietly mean "here" (or nothing at all).
        auto path = [&](const char* flag, std::string& into) {
            const std::string* v = value(flag);
            if (!v) return;
            if (v->empty()) {
                o.error = std::string(flag) + " needs a path (an empty one is refused)";
                return;
            }
            into = *v;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--seconds") {
            const std::string* v = value("--seconds");
            double s = 0;
            if (!v) break;
            // from_chars also reads "inf" and "nan" as doubles, and nan would pass both range
            // comparisons, hence the isfinite test. Zero is accepted.
            if (!ParseNumber(*v, s) || !std::isfinite(s) || s < 0 || s > kMaxSeconds) {
                o.error = "--seconds takes a number of seconds from 0 to 604800 (a week)";
                break;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            if (!v) break;
            if (!ParseNumber(*v, o.seed)) {
                o.error = "--seed takes a whole number from 0 to 4294967295";
                break;
            }
            // Tells an explicit "--seed 0" apart from no seed at all, since seed is 0 in both
            // cases.
            o.seedGiven = true;
        } else if (a == "--screenshot") {
            path("--screenshot", o.screenshot);
        } else if (a == "--input-script") {
            path("--input-script", o.inputScript);
            o.headless = true;
        } else if (a == "--show-fps") {
            o.showFps = true;
        } else if (a == "--data-dir") {
            path("--data-dir", o.dataDir);
        } else if (a == "--content-dir") {
            path("--content-dir", o.contentDir);
        } else if (a == "--no-save") {
            o.noSave = true;
        } else {
            o.error = "unknown option: " + a;
        }
    }
    // Checked after the loop because --headless or --input-script may come after --screenshot. An
    // earlier error is kept rather than replaced.
    if (o.error.empty() && !o.screenshot.empty() && o.headless)
        o.error = "--screenshot needs a window (not with --headless or --input-script)";
    return o;
}

const char* GameOptions::Usage() {
    return "Usage: zov_game [options]\n"
           "  --headless        run without a window (default when no display is available)\n"
           "  --seconds N       headless: simulate N seconds of game time (default 10), then print a "
           "summary\n"
           "                    and exit; window: quit after N seconds. At most 604800 (a week)\n"
           "  --seed N          seed the random generator (default: from the clock)\n"
           "  --data-dir DIR    keep saved data in DIR instead of the user's data directory\n"
           "  --content-dir DIR read the game's content from DIR (default: ZOV_CONTENT_DIR, else the\n"
           "                    content installed beside the executable, else the source tree's)\n"
           "  --no-save         play without saving: nothing of this session is kept\n"
           "  --screenshot FILE window: save the last frame drawn as a PNG (with --seconds, the frame at the "
           "end)\n"
           "  --input-script FILE\n"
           "                    replay a JSON input script headless (implies --headless; the format is in\n"
           "                    the README)\n"
           "  --show-fps        show the frame counter on the left of the HUD\n"
           "  --verbose         also print the developer's debug lines\n"
           "  --help            show this text\n"
           "A headless run exits with status 1 when play was never entered; a wrong option gives status 2.\n";
}

}  // namespace game
