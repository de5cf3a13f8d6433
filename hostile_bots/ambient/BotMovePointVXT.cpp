/*
 * Registers the marker type and its Size field for content.
 */
#include "hostile_bots/ambient/BotMovePointVXT.h"

ZOV_REGISTER_COMPONENT(BotMovePointVXT, "BotMovePointVXT").Field("Size", &BotMovePointVXT::Size);
