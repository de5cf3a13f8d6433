#pragma once
// The jetpack button: after a rewarded ad the player's graphic mounts wingData, until something removes it.

#include <memory>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "play_flow/datas/VehicleDataVXT.h"

class VehicleButtonVXT : public platform::RegisteredComponent<VehicleButtonVXT> {
  public:
    static constexpr char kPlacement[] = "get_jetpack_button";

    std::shared_ptr<VehicleDataVXT> wingData;
    platform::Handle<platform::Button> button;

    // A rewarded ad at kPlacement; the vehicle only when the reward is earned (and a player is there then).
    void OnClick();

  protected:
    void Start() override;
};
