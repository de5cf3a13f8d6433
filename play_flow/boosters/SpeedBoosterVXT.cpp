/*
 * Turns the player's speed-up on when the boost is applied and off when it is removed, holding no
 * state itself.
 */
#include "play_flow/boosters/SpeedBoosterVXT.h"

ZOV_CONTENT_REGISTRAR(SpeedBoosterVXT) =
    BoosterVXT::RegisterFields(platform::TypeRegistry::Instance().Record<SpeedBoosterVXT>("SpeedBoosterVXT"));

void SpeedBoosterVXT::Boost(IBoosterPlayer& player) {
    player.SetSpeedUp(true);
}

void SpeedBoosterVXT::RemoveBoost(IBoosterPlayer& player) {
    player.SetSpeedUp(false);
}
