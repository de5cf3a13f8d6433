#include "play_flow/configs/GameAudioConfigVXT.h"

#include "platform/content/TypeRegistry.h"

ZOV_REGISTER_RECORD(GameAudioConfigVXT, "GameAudioConfigVXT");
