/*
 * Registers the sound-clip record, tying each content field name to its member; content written
 * with a name stops matching if the name changes here.
 */
#include "play_flow/configs/GameAudioConfigVXT.h"

#include "platform/content/TypeRegistry.h"

ZOV_REGISTER_RECORD(GameAudioConfigVXT, "GameAudioConfigVXT")
    .Field("Spring", &GameAudioConfigVXT::Spring)
    .Field("Break", &GameAudioConfigVXT::Break)
    .Field("Collect", &GameAudioConfigVXT::Collect)
    .Field("DoorOpen", &GameAudioConfigVXT::DoorOpen)
    .Field("Bonk", &GameAudioConfigVXT::Bonk)
    .Field("ButtonPress", &GameAudioConfigVXT::ButtonPress);
