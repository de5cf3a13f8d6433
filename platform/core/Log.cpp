/*
 * Sends log lines to one replaceable sink and turns colour tags into terminal codes. Write asks
 * Wants before it builds a line and calls the sink; the default sink prints through PrintTo, which
 * has ForTerminal translate the tags. LogCapture swaps in a sink of its own for its lifetime and
 * puts the former one back. The sink slot and the print level are shared by the whole process.
 */
#include "platform/core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <optional>

namespace platform {

namespace {
struct SinkSlot {
    Log::Sink sink = &Log::PrintToStderr;
    LogLevel lowest = LogLevel::Debug;
    bool printer = true;  // the default sink, which prints only from the print level up
};

// A function-local static is built on first use, so logging also works from the initialisers of
// other globals.
SinkSlot& CurrentSink() {
    static SinkSlot slot;
    return slot;
}

std::atomic<LogLevel>& PrintLevelSetting() {
    static std::atomic<LogLevel> level{LogLevel::Info};
    return level;
}

struct Rgb {
    int r, g, b;
};

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// "#RRGGBB", "#RRGGBBAA" (alpha ignored) or one of the common colour names.
std::optional<Rgb> ParseColour(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8) return std::nullopt;
        int channel[3] = {};
        // Two digits make a channel, high digit first: "FF8000" gives 15*16+15 = 255, then 8*16+0
        // = 128, then 0.
        for (size_t i = 0; i < 6; ++i) {
            const auto d = HexDigit(value[i]);
            if (!d) return std::nullopt;
            channel[i / 2] = channel[i / 2] * 16 + *d;
        }
        // Alpha is dropped but must still be valid hex, otherwise the whole colour is refused.
        for (size_t i = 6; i < value.size(); ++i)
            if (!HexDigit(value[i])) return std::nullopt;
        return Rgb{channel[0], channel[1], channel[2]};
    }
    struct Named {
        std::string_view name;
        Rgb rgb;
    };
    static constexpr std::array<Named, 13> kNames = {{{"black", {0, 0, 0}},
                                                      {"white", {255, 255, 255}},
                                                      {"red", {255, 0, 0}},
                                                      {"green", {0, 255, 0}},
                                                      {"lime", {0, 255, 0}},
                                                      {"blue", {0, 0, 255}},
                                                      {"yellow", {255, 235, 4}},
                                                      {"cyan", {0, 255, 255}},
                                                      {"magenta", {255, 0, 255}},
                                                      {"orange", {255, 165, 0}},
                                                      {"purple", {160, 32, 240}},
                                                      {"grey", {128, 128, 128}},
                                                      {"gray", {128, 128, 128}}}};
    // Names match exactly, case included: "red" is found, "Red" is not.
    for (const Named& n : kNames)
        if (n.name == value) return n.rgb;
    return std::nullopt;
}

// The nearest of the sixteen colours every terminal has: each channel counts when it is at least half the
// strongest one, and a strong colour takes the bright set. Black is shown dark grey, so it stays readable
// on a dark terminal.
int AnsiCode(Rgb c) {
    const int strongest = std::max({c.r, c.g, c.b});
    // Without this early return black would pass all three channel tests below (0 >= 0) and come
    // out as 37, white.
    if (strongest < 32) return 90;
    // Red is bit 1, green 2 and blue 4, as in the ANSI codes. Orange (255, 165, 0) sets red and,
    // since 330 >= 255, green: bits 3, code 93. Mid grey (128, 128, 128) sets all three but is
    // under 192, so it gives 37.
    const int bits =
        (c.r * 2 >= strongest ? 1 : 0) | (c.g * 2 >= strongest ? 2 : 0) | (c.b * 2 >= strongest ? 4 : 0);
    return (strongest >= 192 ? 90 : 30) + bits;
}

void AppendSgr(std::string& out, int code) {
    out += "\x1b[";
    out += std::to_string(code);
    out += 'm';
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kReset = "\x1b[0m";

}  // namespace

void Log::Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

// The level is checked first, so an unwanted line costs no string copy.
void Log::Write(LogLevel level, std::string_view text) {
    if (Wants(level)) CurrentSink().sink(LogLine{level, std::string(text)});
}

// An empty sink wants nothing. The print level counts for the default sink alone: at print level
// Info that sink refuses a Debug line, while a custom sink whose lowest level is Debug still gets
// it.
bool Log::Wants(LogLevel level) {
    const SinkSlot& slot = CurrentSink();
    return slot.sink && level >= slot.lowest && (!slot.printer || level >= PrintLevel());
}

std::string Log::Colored(std::string_view text, std::string_view colour) {
    std::string out;
    // The markup takes 7 + 1 + 8 = 16 characters, so the appends below fit in this one
    // reservation.
    out.reserve(text.size() + colour.size() + 17);
    out += "<color=";
    out += colour;
    out += ">";
    out += text;
    out += "</color>";
    return out;
}

// Hands back the old sink so that the caller can restore it later, together with the level read
// from SinkLowest beforehand.
Log::Sink Log::SetSink(Sink sink, LogLevel lowest) {
    SinkSlot& slot = CurrentSink();
    Sink previous = std::move(slot.sink);
    // Read before the sink is moved away below. A plain pointer to PrintToStderr is recognised, so
    // putting the default sink back also brings back its print level check; a lambda that calls it
    // counts as a custom sink.
    const auto* function = sink.target<void (*)(const LogLine&)>();
    slot.printer = function && *function == &Log::PrintToStderr;
    slot.sink = std::move(sink);
    slot.lowest = lowest;
    return previous;
}

LogLevel Log::SinkLowest() {
    return CurrentSink().lowest;
}

void Log::SetPrintLevel(LogLevel lowest) {
    PrintLevelSetting().store(lowest);
}

LogLevel Log::PrintLevel() {
    return PrintLevelSetting().load();
}

// Copies the text and takes the tags out, whether or not codes are written. With ansi,
// "<color=red>a<color=blue>b</color>c</color>" becomes 91, a, 94, b, reset, 91, c, reset.
std::string Log::ForTerminal(std::string_view text, bool ansi) {
    std::string out;
    out.reserve(text.size());
    // The codes of the open tags, innermost last (0: a tag whose colour was not understood).
    std::vector<int> open;
    // True while a colour code is in effect in the output, so a reset is written only when there
    // is something to reset.
    bool coloured = false;
    size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest.substr(0, kOpen.size()) == kOpen) {
            const size_t end = rest.find('>');
            // An opening tag without '>' is no tag: control falls through to the copy at the end
            // of the loop and the text shows as it is.
            if (end != std::string_view::npos) {
                const auto rgb = ParseColour(rest.substr(kOpen.size(), end - kOpen.size()));
                const int code = rgb ? AnsiCode(*rgb) : 0;
                // A colour that was not understood is pushed too, as 0, so that its closing tag
                // does not pop the tag around it.
                open.push_back(code);
                if (ansi && code) {
                    AppendSgr(out, code);
                    coloured = true;
                }
                i += end + 1;
                continue;
            }
        } else if (rest.substr(0, kClose.size()) == kClose) {
            // A closing tag with nothing open is dropped from the output.
            if (!open.empty()) open.pop_back();
            if (ansi && coloured) {
                // A reset clears the outer colour as well, which is why that one is written again
                // below.
                out += kReset;
                coloured = false;
                // Back to the colour of the tag around this one, if any.
                for (auto it = open.rbegin(); it != open.rend(); ++it) {
                    if (*it == 0) continue;
                    AppendSgr(out, *it);
                    coloured = true;
                    break;
                }
            }
            i += kClose.size();
            continue;
        }
        out += text[i];
        ++i;
    }
    // A tag left open must not colour whatever the terminal prints next.
    if (coloured) out += kReset;
    return out;
}

void Log::PrintTo(std::FILE* out, const LogLine& line) {
    // Checked here as well as in Wants, because a custom sink may call this directly.
    if (!out || line.level < PrintLevel()) return;
    const char* prefix = line.level == LogLevel::Error     ? "[error] "
                         : line.level == LogLevel::Warning ? "[warn] "
                         : line.level == LogLevel::Debug   ? "[debug] "
                                                           : "";
    // By the NO_COLOR convention, a non-empty value turns colours off; set but empty has no
    // effect.
    const char* noColor = std::getenv("NO_COLOR");
    // Output sent to a file or a pipe gets plain text without escape codes.
    const bool ansi = isatty(fileno(out)) == 1 && !(noColor && *noColor);
    std::fprintf(out, "%s%s\n", prefix, ForTerminal(line.text, ansi).c_str());
}

void Log::PrintToStderr(const LogLine& line) {
    PrintTo(stderr, line);
}

// The old level is read in the initialiser list, before SetSink overwrites it. The new sink holds
// this object's address, so the capture must stay in place until its destructor runs.
LogCapture::LogCapture() : previousLowest_(Log::SinkLowest()) {
    previous_ = Log::SetSink([this](const LogLine& line) { lines_.push_back(line); });
}

// Restores what the constructor found, so nested captures must end in reverse order.
LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_), previousLowest_);
}

// Looks within single lines, so text that spans two lines is not found. An empty text matches as
// soon as one line was captured.
bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

// Counts this exact level, not the ones above it: errors are not included in a count of warnings.
size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (const auto& line : lines_)
        if (line.level == level) ++n;
    return n;
}

}  // namespace platform
