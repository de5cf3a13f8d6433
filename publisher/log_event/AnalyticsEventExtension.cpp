#include "publisher/log_event/AnalyticsEventExtension.h"

namespace API::LogEvent {

namespace {

// ASCII only: a byte of a multi-byte character counts as "other", as in the service's rule.
bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string AnalyticsEventExtension::ToAnalyticsEvent(std::string_view eventName) {
    std::string out;
    ToAnalyticsEvent(eventName, out);
    return out;
}

void AnalyticsEventExtension::ToAnalyticsEvent(std::string_view eventName, std::string& out) {
    out.clear();
    out.reserve(eventName.size());
    bool inRun = false;
    for (char c : eventName) {
        if (IsAsciiAlnum(c)) {
            out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            inRun = false;
        } else if (!inRun) {
            out += '_';
            inRun = true;
        }
    }
}

}  // namespace API::LogEvent
