/*
 * Registers the record with the shared booster fields and no others.
 */
#include "play_flow/boosters/HighJumpBoosterVXT.h"

ZOV_CONTENT_REGISTRAR(HighJumpBoosterVXT) = BoosterVXT::RegisterFields(
    platform::TypeRegistry::Instance().Record<HighJumpBoosterVXT>("HighJumpBoosterVXT"));
