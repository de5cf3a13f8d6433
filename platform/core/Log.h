#pragma once
// Engine log: lines with a level and an optional colour tag go to one sink. Tests capture it; the window
// and the headless run print it to standard error.
//
// Colour tags ("<color=#RRGGBB>text</color>", or a colour name) are the game's own markup. Printed on a
// terminal they become ANSI colours (unless NO_COLOR is set); printed to a file or a pipe they are
// removed. Debug lines (developer chatter) are printed only when the print level lets them through.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;

    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Wraps text in a colour tag: "<color=green>text</color>".
    static std::string Colored(std::string_view text, std::string_view colour);

    // Replaces the sink; returns the previous one. The default sink prints to standard error. Lines below
    // `lowest` are not handed to the sink at all (a sink that keeps only what may be a fault says so here).
    static Sink SetSink(Sink sink, LogLevel lowest = LogLevel::Debug);
    // The lowest level the current sink takes; a sink put back is put back with it.
    static LogLevel SinkLowest();
    // Whether a line of this level reaches anything: the sink takes it, and the default sink prints it (it
    // prints from the print level up). A line written every few frames that nothing takes need not be built.
    static bool Wants(LogLevel level);
    static void PrintToStderr(const LogLine& line);
    // Prints one line to `out` as the default sink does: its level's prefix, colour tags turned into ANSI
    // colours when `out` is a terminal and NO_COLOR is unset or empty, removed otherwise. Lines below the
    // print level are dropped.
    static void PrintTo(std::FILE* out, const LogLine& line);
    // The lowest level printed (Info unless changed; Debug shows the developer chatter).
    static void SetPrintLevel(LogLevel lowest);
    static LogLevel PrintLevel();

    // The text with its colour tags turned into ANSI colour sequences (ansi) or removed. Text that only
    // looks like a tag ("<b>", "a < b") is left as it is.
    static std::string ForTerminal(std::string_view text, bool ansi);
};

// Captures every log line while it lives (tests), restoring the previous sink afterwards.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // True when some captured line contains the text.
    bool Contains(std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<LogLine> lines_;
    Log::Sink previous_;
    LogLevel previousLowest_ = LogLevel::Debug;
};

}  // namespace platform
