#include "framework/common/ZOVLogger.h"

#include <string>

namespace ZOVExtension {

void ZOVLogger::Log(std::string_view content, const platform::Color& color, platform::LogLevel level) {
    if (!platform::Log::Wants(level)) return;  // nothing would take the line: it is not built
    std::string line = "<color=#";
    line += platform::ColorUtility::ToHtmlStringRGB(color);
    line += ">";
    line += content;
    line += "</color>";
    platform::Log::Write(level, line);
}

}  // namespace ZOVExtension
