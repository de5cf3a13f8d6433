#pragma once
// Registers the content scenes (content/scenes/) and loads the first one, "Boot".

#include "platform/core/Runtime.h"

namespace game {

// Returns false (after logging why) when the first scene cannot be loaded.
bool Boot(platform::Runtime& runtime);

}  // namespace game
