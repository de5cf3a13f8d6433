#pragma once
// The game's sound clips for springs, breaking, collecting, doors, knock-outs and button presses.
// The clip fields arrive with the audio clip records.

#include "platform/content/ScriptableObject.h"

class GameAudioConfigVXT : public platform::ScriptableObject {};
