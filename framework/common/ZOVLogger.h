#pragma once
// Coloured lines in the engine log: "<color=#RRGGBB>content</color>".

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/math/Color.h"

namespace ZOVExtension {

class ZOVLogger : public platform::Component {
  public:
    // One information line (or a line at `level`: the services' traces are debug lines); the colour's
    // alpha is left out of the tag.
    static void Log(std::string_view content, const platform::Color& color,
                    platform::LogLevel level = platform::LogLevel::Info);
};

}  // namespace ZOVExtension
