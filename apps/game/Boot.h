#pragma once
// Registers the content scenes (content/scenes/) and the game's screens, builds each world's navigation
// mesh when its scene loads, and loads the game's first scene, "Main", with the stand-ins of parts of the
// game that do not exist yet.

#include "platform/core/Runtime.h"

namespace game {

inline constexpr char kFirstScene[] = "Main";

// False (logged) when the first scene is missing or cannot be loaded.
bool Boot(platform::Runtime& runtime);

}  // namespace game
