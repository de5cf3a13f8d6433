#pragma once
// Test helper: find UI nodes by path and tap them through the event system, so that what covers a node
// (a popup over the HUD) gets the tap instead, as it would for a player.
//
// A path is "Canvas/Popup/CloseButton": the first active object (creation order) named like the first
// segment that has the rest of the path below it.

#include <string>
#include <string_view>

#include "platform/math/Vector2.h"

namespace platform {

class GameObject;

class UITestDriver {
  public:
    static GameObject* Find(std::string_view path);
    // The centre of the node's rectangle in screen pixels.
    static bool ScreenCenter(std::string_view path, Vector2& out);
    // Taps the centre of the node; true when the click reached the node (or a node inside it).
    static bool Tap(std::string_view path);
    // The text of the Text on the node ("" when none).
    static std::string TextOf(std::string_view path);
    static bool IsActive(std::string_view path);
};

}  // namespace platform
