#pragma once
// The builders of every screen of the game: each screen class is made from its content template
// "GUI/<class name>" (content/GUI/<class name>.json) the first time the screen system asks for it, with
// what every screen gets (ScreenKit.h).

#include <string>
#include <vector>

class GameScreens {
  public:
    // The class name of every screen that has a builder, in a fixed order.
    static const std::vector<std::string>& Names();
    // Registers a builder for each of Names() under "GUI/" + name (replacing any there).
    static void RegisterBuilders();
};
