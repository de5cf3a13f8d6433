/*
 * Registers the record with the shared booster fields and turns the player's double jump on in
 * Boost and off in RemoveBoost.
 */
#include "play_flow/boosters/DoubleJumpBoosterVXT.h"

ZOV_CONTENT_REGISTRAR(DoubleJumpBoosterVXT) = BoosterVXT::RegisterFields(
    platform::TypeRegistry::Instance().Record<DoubleJumpBoosterVXT>("DoubleJumpBoosterVXT"));

void DoubleJumpBoosterVXT::Boost(IBoosterPlayer& player) {
    player.SetDoubleJump(true);
}

void DoubleJumpBoosterVXT::RemoveBoost(IBoosterPlayer& player) {
    player.SetDoubleJump(false);
}
