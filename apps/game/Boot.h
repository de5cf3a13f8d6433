#pragma once
// Registers the game's scenes and loads the first one.

#include "platform/core/Runtime.h"

namespace game {

// Returns false (after logging why) when the first scene cannot be loaded.
bool Boot(platform::Runtime& runtime);

}  // namespace game
