#include "apps/game/GameOptions.h"

#include <charconv>

namespace game {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

GameOptions GameOptions::Parse(const std::vector<std::string>& args) {
    GameOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                o.error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seconds") {
            const std::string* v = value("--seconds");
            double s = 0;
            if (!v) break;
            if (!ParseNumber(*v, s) || !(s >= 0)) {
                o.error = "--seconds takes a number of seconds >= 0";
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
            o.seedGiven = true;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v) break;
            o.screenshot = *v;
        } else if (a == "--input-script") {
            const std::string* v = value("--input-script");
            if (!v) break;
            o.inputScript = *v;
            o.headless = true;
        } else if (a == "--show-fps") {
            o.showFps = true;
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) break;
            o.dataDir = *v;
        } else if (a == "--no-save") {
            o.noSave = true;
        } else {
            o.error = "unknown option: " + a;
            break;
        }
    }
    return o;
}

const char* GameOptions::Usage() {
    return "Usage: zov_game [options]\n"
           "  --headless        run without a window (default when no display is available)\n"
           "  --seconds N       headless: simulate N seconds of game time, then print a summary and exit;\n"
           "                    window: quit after N seconds\n"
           "  --seed N          seed the random generator (default: from the clock)\n"
           "  --data-dir DIR    keep saved data in DIR instead of the user's data directory\n"
           "  --no-save         play without saving: nothing of this session is kept\n"
           "  --screenshot FILE window: save the last frame drawn as a PNG (with --seconds, the frame at the "
           "end)\n"
           "  --input-script FILE\n"
           "                    replay a JSON input script headless (implies --headless; the format is in\n"
           "                    the README)\n"
           "  --show-fps        show the frame counter on the left of the HUD\n"
           "  --help            show this text\n";
}

}  // namespace game
