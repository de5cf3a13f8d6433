/*
 * Turns a JSON script into input events for chosen polls of a scripted source. Load works in two
 * passes: it checks each step and gathers its events in a local list, and only when the whole
 * script has passed does it hand them to the source. The input system is consulted just for the
 * key an action is bound to, so a script drives the game through ordinary key, stick and touch
 * events. LoadFile reads the text and leaves the rest to Load.
 */
#include "platform/input/JsonInputScript.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"

namespace platform {

namespace {

using nlohmann::json;

// The last frame a step may land on: about 19 days of play at 60 frames a second.
constexpr int kMaxFrame = 100000000;

struct Scheduled {
    int frame;
    InputEvent event;
};

// The result in out is usable only when this returns true. The finite check comes after the
// conversion to float, since a number such as 1e300 is finite as a double but not as a float.
bool ReadVector(const json& v, Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

}  // namespace

bool JsonInputScript::Load(std::string_view text, const InputSystem& input, double frameSeconds,
                           ScriptedInputSource& source, std::string* error) {
    // With exceptions turned off, a syntax error comes back as a discarded value, tested below.
    const json doc = json::parse(text, nullptr, false);
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (doc.is_discarded()) return fail("not valid JSON");
    if (!doc.is_object() || !doc.contains("steps") || !doc["steps"].is_array())
        return fail("the script is an object with a \"steps\" list");
    // Written as a negation so that NaN is refused too.
    if (!(frameSeconds > 0.0)) return fail("the frame length must be above 0");

    // A script plays the keys of a desktop keyboard, so the keyboard is there from its first frame, as the
    // window's is: keys read only with a keyboard (E on a world button) work headless too.
    std::vector<Scheduled> events{{0, InputEvent::KeyboardPresent(true)}};
    const json& steps = doc["steps"];
    for (size_t i = 0; i < steps.size(); ++i) {
        const json& step = steps[i];
        const std::string where = "steps[" + std::to_string(i) + "]: ";
        if (!step.is_object()) return fail(where + "a step is an object");
        const bool hasFrame = step.contains("frame");
        const bool hasTime = step.contains("time");
        // Equal means that both are given or neither is.
        if (hasFrame == hasTime) return fail(where + "give either \"frame\" or \"time\"");
        // The frame is worked out in doubles and checked against the limit before it becomes an int: a
        // time or frame of any size beyond it is refused, never wrapped onto an early frame.
        double frame = 0.0;
        if (hasFrame) {
            const json& f = step["frame"];
            if (!f.is_number_integer() || (!f.is_number_unsigned() && f.get<long long>() < 0))
                return fail(where + "\"frame\" is a whole number >= 0");
            // Values above the long long range have to be read as unsigned, otherwise they would
            // turn negative and pass the limit check.
            frame = f.is_number_unsigned() ? static_cast<double>(f.get<unsigned long long>())
                                           : static_cast<double>(f.get<long long>());
        } else {
            if (!step["time"].is_number() || !(step["time"].get<double>() >= 0.0))
                return fail(where + "\"time\" is a number of seconds >= 0");
            // With frames of 1/60 s, 1.5 s gives frame 90, and 0.01 s gives 0.6, rounded to frame
            // 1.
            frame = std::round(step["time"].get<double>() / frameSeconds);
        }
        if (!(frame <= kMaxFrame))
            return fail(where + "the step lies too far ahead (frame " + std::to_string(kMaxFrame) +
                        " is the last)");
        const int at = static_cast<int>(frame);

        bool any = false;
        if (step.contains("move")) {
            Vector2 v;
            if (!ReadVector(step["move"], v)) return fail(where + "\"move\" is [x, y]");
            events.push_back({at, InputEvent::Stick(v)});
            any = true;
        }
        // Serves the three action lists. The key is looked up now and stored in the event, so
        // rebinding an action later does not change a loaded script. A press at frame 90 goes down
        // at 90 and up at 91; a hold sends only the down, a release only the up. A missing list is
        // no error, and an empty one still counts as something done.
        auto actions = [&](const char* member, bool down, bool up) -> bool {
            if (!step.contains(member)) return true;
            const json& list = step[member];
            if (!list.is_array()) return fail(where + "\"" + member + "\" is a list of action names");
            for (const json& name : list) {
                const InputAction* action =
                    name.is_string() ? input.FindAction(name.get<std::string>()) : nullptr;
                if (!action || action->kind() != InputAction::Kind::Button || action->keys.empty())
                    return fail(where + "\"" + member +
                                "\" names an unknown action (Jump, Down, Up, Attack)");
                if (down) events.push_back({at, InputEvent::KeyDown(action->keys.front())});
                if (up) events.push_back({down ? at + 1 : at, InputEvent::KeyUp(action->keys.front())});
            }
            any = true;
            return true;
        };
        // The failing call has already set the error. Within a step the events go in as move,
        // press, hold, release, touch.
        if (!actions("press", true, true) || !actions("hold", true, false) ||
            !actions("release", false, true))
            return false;
        if (step.contains("touch")) {
            const json& phase = step["touch"];
            Vector2 p;
            const bool hasPosition = step.contains("position") && ReadVector(step["position"], p);
            if (phase == "down" && hasPosition)
                events.push_back({at, InputEvent::TouchDown(0, p)});
            else if (phase == "move" && hasPosition)
                events.push_back({at, InputEvent::TouchMove(0, p)});
            else if (phase == "up")
                events.push_back({at, InputEvent::TouchUp(0)});
            else
                return fail(where +
                            "\"touch\" is \"down\" or \"move\" with a \"position\" [x, y], or \"up\"");
            any = true;
        }
        if (!any) return fail(where + "the step does nothing (move, press, hold, release or touch)");
    }
    // Frames are the source's own poll numbers, and events for polls it has already made would
    // never be handed over, so load before its first poll.
    for (const Scheduled& s : events) source.At(s.frame, s.event);
    return true;
}

bool JsonInputScript::LoadFile(const std::string& path, const InputSystem& input, double frameSeconds,
                               ScriptedInputSource& source, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // Load's message goes to a local string so that the path can be put in front. An empty file
    // arrives as empty text and fails as invalid JSON.
    std::string why;
    if (Load(text.str(), input, frameSeconds, source, &why)) return true;
    if (error) *error = path + ": " + why;
    return false;
}

}  // namespace platform
