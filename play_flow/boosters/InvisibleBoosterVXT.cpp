/*
 * Registers the record with the shared booster fields and makes the player invisible in Boost and
 * visible again in RemoveBoost.
 */
#include "play_flow/boosters/InvisibleBoosterVXT.h"

ZOV_CONTENT_REGISTRAR(InvisibleBoosterVXT) = BoosterVXT::RegisterFields(
    platform::TypeRegistry::Instance().Record<InvisibleBoosterVXT>("InvisibleBoosterVXT"));

void InvisibleBoosterVXT::Boost(IBoosterPlayer& player) {
    player.ToggleInvisible(true);
}

void InvisibleBoosterVXT::RemoveBoost(IBoosterPlayer& player) {
    player.ToggleInvisible(false);
}
