/*
 * Translates keys and gamepad buttons to names and back through two tables indexed by the enum
 * values.
 */
#include "platform/input/Key.h"

#include <array>

namespace platform {

namespace {
// Entries must follow the order of Key: Space has the value 36 and is read from entry 36. The size
// comes from Key::Count, so a key added without a name still compiles, but the names after it
// shift and the last one is left empty.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "A",         "B",         "C",          "D",        "E",         "F",       "G",        "H",
    "I",         "J",         "K",          "L",        "M",         "N",       "O",        "P",
    "Q",         "R",         "S",          "T",        "U",         "V",       "W",        "X",
    "Y",         "Z",         "Digit0",     "Digit1",   "Digit2",    "Digit3",  "Digit4",   "Digit5",
    "Digit6",    "Digit7",    "Digit8",     "Digit9",   "Space",     "Enter",   "Escape",   "Backspace",
    "Tab",       "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt", "UpArrow",
    "DownArrow", "LeftArrow", "RightArrow", "F1",       "F2",        "F3",      "F4",       "F5",
    "F6",        "F7",        "F8",         "F9",       "F10",       "F11",     "F12",      "MouseRight"};
constexpr std::array<std::string_view, static_cast<size_t>(GamepadButton::Count)> kButtonNames = {
    "South", "East", "West",   "North",    "LeftShoulder", "RightShoulder",
    "Start", "Back", "DpadUp", "DpadDown", "DpadLeft",     "DpadRight"};
}  // namespace

// Count and values outside the enum give an empty view. A negative value becomes a huge size_t, so
// one comparison covers both ends. The view points at a literal and stays valid.
std::string_view KeyName(Key key) {
    const auto i = static_cast<size_t>(key);
    return i < kKeyNames.size() ? kKeyNames[i] : std::string_view{};
}

// The match is exact and case-sensitive: "space" finds nothing.
std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < kKeyNames.size(); ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

std::string_view GamepadButtonName(GamepadButton button) {
    const auto i = static_cast<size_t>(button);
    return i < kButtonNames.size() ? kButtonNames[i] : std::string_view{};
}

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
    for (size_t i = 0; i < kButtonNames.size(); ++i)
        if (kButtonNames[i] == name) return static_cast<GamepadButton>(i);
    return std::nullopt;
}

}  // namespace platform
