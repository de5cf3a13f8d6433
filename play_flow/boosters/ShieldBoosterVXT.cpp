/*
 * Registers the record with the shared booster fields, raises the player's shield in Boost and
 * lowers it in RemoveBoost.
 */
#include "play_flow/boosters/ShieldBoosterVXT.h"

ZOV_CONTENT_REGISTRAR(ShieldBoosterVXT) = BoosterVXT::RegisterFields(
    platform::TypeRegistry::Instance().Record<ShieldBoosterVXT>("ShieldBoosterVXT"));

void ShieldBoosterVXT::Boost(IBoosterPlayer& player) {
    player.ToggleShield(true);
}

void ShieldBoosterVXT::RemoveBoost(IBoosterPlayer& player) {
    player.ToggleShield(false);
}
