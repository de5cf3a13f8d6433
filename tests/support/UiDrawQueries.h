#pragma once
// Reading what the UI draw list draws (platform/render/UiDrawList.h), the list the window's UI layer turns
// into ImGui calls: the screen rectangle a command covers and the texts drawn. Header only, platform layer.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/UiDrawList.h"

namespace test_support {

// The axis-aligned screen rectangle of a command's points (pixels from the bottom-left corner).
inline platform::Rect Extent(const platform::UiDrawCommand& c) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const platform::Vector2& p : c.points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The commands of one kind, in drawing order.
inline std::vector<platform::UiDrawCommand> OfKind(const std::vector<platform::UiDrawCommand>& list,
                                                   platform::UiDrawCommand::Kind kind) {
    std::vector<platform::UiDrawCommand> out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out),
                 [kind](const platform::UiDrawCommand& c) { return c.kind == kind; });
    return out;
}

// The texts drawn that contain `part`, in drawing order.
inline std::vector<platform::UiDrawCommand> TextsWith(const std::vector<platform::UiDrawCommand>& list,
                                                      const std::string& part) {
    std::vector<platform::UiDrawCommand> out;
    for (const platform::UiDrawCommand& c : OfKind(list, platform::UiDrawCommand::Kind::Text))
        if (c.text.find(part) != std::string::npos) out.push_back(c);
    return out;
}

}  // namespace test_support
