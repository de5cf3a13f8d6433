/*
 * Sends log lines to one replaceable sink, which at first prints to standard error. The level
 * helpers go through Write, which copies the text into a LogLine. LogCapture installs its own sink
 * and restores the earlier one when destroyed, so nested captures must end in reverse order.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {

namespace {
Log::Sink& CurrentSink() {
    // Built on first use, so logging works even from the initialisers of other static objects.
    static Log::Sink sink = &Log::PrintToStderr;
    return sink;
}
}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& sink = CurrentSink();
    // An empty sink drops the line.
    if (sink) sink(LogLine{level, std::string(text)});
}

std::string Log::Colored(std::string_view text, std::string_view colour) {
    std::string out;
    // The tags take 7 + 1 + 8 = 16 characters, so the text is built without regrowing.
    out.reserve(text.size() + colour.size() + 17);
    out += "<color=";
    out += colour;
    out += ">";
    out += text;
    out += "</color>";
    return out;
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::PrintToStderr(const LogLine& line) {
    const char* prefix = line.level == LogLevel::Error     ? "[error] "
                         : line.level == LogLevel::Warning ? "[warn] "
                                                           : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.text.c_str());
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so a capture must stay where it was built.
    previous_ = Log::SetSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (const auto& line : lines_)
        if (line.level == level) ++n;
    return n;
}

}  // namespace platform
