/*
 * Builds the whole tagged line in one string, so that it reaches the log in a single call.
 */
#include "framework/common/ZOVLogger.h"

#include <string>

#include "platform/core/Log.h"

namespace ZOVExtension {

void ZOVLogger::Log(std::string_view content, const platform::Color& color) {
    std::string line = "<color=#";
    line += platform::ColorUtility::ToHtmlStringRGB(color);
    line += ">";
    // Appended as is: markup inside the content is not escaped.
    line += content;
    line += "</color>";
    platform::Log::Info(line);
}

}  // namespace ZOVExtension
