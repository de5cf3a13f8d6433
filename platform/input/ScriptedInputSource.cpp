/*
 * Plays back input events by poll number. Events wait either in a map keyed by poll or in a list
 * for the next poll, and each Drain hands over what is due and advances the counter. LoadScript
 * fills the map from text. Drain looks up just the current number, so an event has to be scheduled
 * before its poll comes round.
 */
#include "platform/input/ScriptedInputSource.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace platform {

namespace {
// The whole word must be consumed: "12" passes, "12a" stops at the a and fails. from_chars takes
// no leading plus sign.
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
// stof throws when there is no number or it is out of range, which the catch turns into false. It
// also accepts "inf" and "nan", hence the isfinite test.
bool ParseFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
bool ParseFlag(const std::string& s, bool& out) {
    if (s == "0" || s == "1") {
        out = s == "1";
        return true;
    }
    return false;
}
}  // namespace

bool ScriptedInputSource::LoadScript(std::string_view text, std::string* error) {
    // Events gather here first, so that a bad line late in the script leaves scheduled_ untouched.
    std::map<int, std::vector<InputEvent>> parsed;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        // A # cuts the line wherever it stands, so a comment may follow a command. Blank and
        // comment lines still count in number, which keeps error messages in step with the text.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        int poll = 0;
        if (!ParseInt(w[0], poll) || poll < 0) return fail("a poll number >= 0 comes first");
        if (w.size() < 2) return fail("missing command");
        const std::string& cmd = w[1];
        const size_t args = w.size() - 2;
        InputEvent e;
        bool ok = true;
        // These three helpers take the InputEvent factory as a function pointer, check for exactly
        // one argument and report through ok. e is assigned only when the argument is valid.
        auto key = [&](InputEvent (*make)(Key)) {
            auto k = args == 1 ? KeyFromName(w[2]) : std::nullopt;
            ok = k.has_value();
            if (ok) e = make(*k);
        };
        auto button = [&](InputEvent (*make)(GamepadButton)) {
            auto b = args == 1 ? GamepadButtonFromName(w[2]) : std::nullopt;
            ok = b.has_value();
            if (ok) e = make(*b);
        };
        auto flag = [&](InputEvent (*make)(bool)) {
            bool f = false;
            ok = args == 1 && ParseFlag(w[2], f);
            if (ok) e = make(f);
        };
        int id = 0;
        float x = 0, y = 0;
        if (cmd == "key_down")
            key(&InputEvent::KeyDown);
        else if (cmd == "key_up")
            key(&InputEvent::KeyUp);
        else if (cmd == "button_down")
            button(&InputEvent::ButtonDown);
        else if (cmd == "button_up")
            button(&InputEvent::ButtonUp);
        else if (cmd == "stick") {
            ok = args == 2 && ParseFloat(w[2], x) && ParseFloat(w[3], y);
            if (ok) e = InputEvent::Stick({x, y});
        } else if (cmd == "touch_down" || cmd == "touch_move") {
            // The && chain checks the argument count before it indexes w, so a short line cannot
            // read past the end.
            ok = args == 3 && ParseInt(w[2], id) && id >= 0 && ParseFloat(w[3], x) && ParseFloat(w[4], y);
            if (ok)
                e = cmd == "touch_down" ? InputEvent::TouchDown(id, {x, y})
                                        : InputEvent::TouchMove(id, {x, y});
        } else if (cmd == "touch_up") {
            ok = args == 1 && ParseInt(w[2], id) && id >= 0;
            if (ok) e = InputEvent::TouchUp(id);
        } else if (cmd == "focus")
            flag(&InputEvent::Focus);
        else if (cmd == "pause")
            flag(&InputEvent::Pause);
        else if (cmd == "keyboard")
            flag(&InputEvent::KeyboardPresent);
        else if (cmd == "gamepad")
            flag(&InputEvent::GamepadPresent);
        else
            return fail("unknown command \"" + cmd + "\"");
        if (!ok) return fail("bad arguments for " + cmd);
        parsed[poll].push_back(e);
    }
    // Appends to what is already scheduled: for the same poll, events from earlier At calls or
    // scripts come first, then these in line order.
    for (auto& [poll, events] : parsed)
        for (auto& e : events) scheduled_[poll].push_back(e);
    return true;
}

// Appends to out without clearing it. Scheduled events go before pushed ones, and both are
// removed, so each is delivered once.
void ScriptedInputSource::Drain(std::vector<InputEvent>& out) {
    if (auto it = scheduled_.find(poll_); it != scheduled_.end()) {
        out.insert(out.end(), it->second.begin(), it->second.end());
        scheduled_.erase(it);
    }
    out.insert(out.end(), now_.begin(), now_.end());
    now_.clear();
    // Advances even when nothing was due; the first call therefore serves poll 0.
    ++poll_;
}

}  // namespace platform
