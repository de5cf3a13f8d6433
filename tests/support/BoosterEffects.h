#pragma once
// What each booster kind switches, read from the player character and the gameplay manager, so a test or a
// soak invariant can hold it against the booster manager's active set; and the game's authored boosters.

#include <memory>
#include <optional>
#include <vector>

#include "characters/player/PlayerVXT.h"
#include "platform/content/Resources.h"
#include "play_flow/boosters/DoubleJumpBoosterVXT.h"
#include "play_flow/boosters/IncomeBooster.h"
#include "play_flow/boosters/InvisibleBoosterVXT.h"
#include "play_flow/boosters/ListBoosterVXT.h"
#include "play_flow/boosters/ShieldBoosterVXT.h"
#include "play_flow/boosters/SpeedBoosterVXT.h"
#include "play_flow/boosters/VehicleBoosterVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"

namespace test_support {

// Whether the booster's effect is on now; none for a kind that changes nothing (the high jump).
inline std::optional<bool> BoosterEffectOn(const BoosterVXT& booster, const PlayerVXT& player) {
    if (dynamic_cast<const SpeedBoosterVXT*>(&booster)) return player.IsSpeedUp;
    if (dynamic_cast<const ShieldBoosterVXT*>(&booster)) return player.IsUsingShield;
    if (dynamic_cast<const InvisibleBoosterVXT*>(&booster)) return player.IsInvisible;
    if (dynamic_cast<const DoubleJumpBoosterVXT*>(&booster)) return player.DoubleJumpOn;
    if (const auto* income = dynamic_cast<const IncomeBooster*>(&booster)) {
        const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
        return gameplay && gameplay->IncomeMultiplier == income->Multiplier;
    }
    if (const auto* vehicle = dynamic_cast<const VehicleBoosterVXT*>(&booster)) {
        const CharacterGraphicVXT* graphic = player.Graphic();
        return graphic && graphic->HasVehicle() && graphic->CurrentVehicle() == vehicle->Vehicle;
    }
    return std::nullopt;
}

// The game's booster records, in the order of their list.
inline std::vector<std::shared_ptr<BoosterVXT>> AuthoredBoosters() {
    const auto list = platform::Resources::Load<ListBoosterVXT>("Datas/_List/Boosters");
    return list ? list->Datas : std::vector<std::shared_ptr<BoosterVXT>>{};
}

}  // namespace test_support
