/*
 * Registers an empty component so that content can name it.
 */
#include "characters/player/PlayerIKVXT.h"

ZOV_REGISTER_COMPONENT(PlayerIKVXT, "PlayerIKVXT");
