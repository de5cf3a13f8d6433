#pragma once
// A placeholder beside the player's model for foot and look placement; it does nothing.

#include "platform/content/TypeRegistry.h"

class PlayerIKVXT : public platform::RegisteredComponent<PlayerIKVXT> {};
