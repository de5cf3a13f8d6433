#pragma once
// What a booster switches on the player character. The player lives in a higher layer (characters), so it
// implements this; the booster manager finds it on the gameplay manager's player.

#include <memory>

#include "play_flow/datas/VehicleDataVXT.h"

class IBoosterPlayer {
  public:
    // Faster running (the speed booster).
    virtual void SetSpeedUp(bool on) = 0;
    // Rival bots' hits are ignored while the shield is up.
    virtual void ToggleShield(bool on) = 0;
    virtual void ToggleInvisible(bool on) = 0;
    // A second jump in the air.
    virtual void SetDoubleJump(bool on) = 0;
    // Puts the vehicle on the player's graphic.
    virtual void SetVehicle(const std::shared_ptr<VehicleDataVXT>& vehicle) = 0;
    // Takes off whatever vehicle the graphic carries.
    virtual void RemoveVehicle() = 0;

  protected:
    ~IBoosterPlayer() = default;
};
