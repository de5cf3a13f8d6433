#pragma once
// The ground contract of the world: collapsing floors, springs, glass and the other grounds implement it
// (not built yet), and the player calls it when it lands on or stands on their collider. The operations are
// declared with the player (IPlayerGround), which sits a layer below and cannot see this header.

#include "characters/player/IPlayerGround.h"

class IGroundObjectVXT : public IPlayerGround {};
