#pragma once
// The last lines of a run: whether play was entered, in which world, and that world's money; then where the
// player stands.

#include <string>

namespace game {

// Play has been entered (the loading screen closed on the world).
bool PlayEntered();

// "play entered: yes, world: world_town, money: 100" (or "play entered: no, ..." with "none" for a world
// that was never loaded).
std::string PlaySummary();

// "player at (x, y, z), on the ground" (or "in the air"); "the player is not placed yet" before play was
// entered, when the player still waits at its parking place.
std::string PlayerSummary();

}  // namespace game
