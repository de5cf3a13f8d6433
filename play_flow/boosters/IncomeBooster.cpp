/*
 * Registers the record with its additional Multiplier field and switches the effect on the
 * gameplay manager, ignoring the player argument. Without a gameplay manager, Boost and
 * RemoveBoost do nothing.
 */
#include "play_flow/boosters/IncomeBooster.h"

#include "play_flow/managers/GameplayManagerVXT.h"

ZOV_CONTENT_REGISTRAR(IncomeBooster) =
    BoosterVXT::RegisterFields(platform::TypeRegistry::Instance().Record<IncomeBooster>("IncomeBooster"))
        .Field("Multiplier", &IncomeBooster::Multiplier);

void IncomeBooster::Boost(IBoosterPlayer& /*player*/) {
    if (GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins()) gameplay->IncomeMultiplier = Multiplier;
}

void IncomeBooster::RemoveBoost(IBoosterPlayer& /*player*/) {
    if (GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins()) gameplay->IncomeMultiplier = 0.0f;
}
