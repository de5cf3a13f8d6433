#pragma once
// The last line of a headless run: whether play was entered, in which world, and that world's money.

#include <string>

namespace game {

// "play entered: yes, world: world_town, money: 100" (or "play entered: no, ..." with "none" for a world
// that was never loaded).
std::string PlaySummary();

}  // namespace game
