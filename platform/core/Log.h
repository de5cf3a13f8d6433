#pragma once
// Engine log: lines with a level and an optional colour tag go to one sink. Tests capture it; the window
// and the headless run print it to standard error.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Wraps text in a colour tag: "<color=green>text</color>".
    static std::string Colored(std::string_view text, std::string_view colour);

    // Replaces the sink; returns the previous one. The default sink prints to standard error.
    static Sink SetSink(Sink sink);
    static void PrintToStderr(const LogLine& line);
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
};

}  // namespace platform
