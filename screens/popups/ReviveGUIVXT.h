#pragma once
// The revive offer after the player's death: an earned rewarded ad revives the player with the shield
// booster; declining (or the bar running out) leads to the defeat screen.

#include <string>
#include <string_view>

#include "platform/content/TypeRegistry.h"
#include "screens/popups/SaveGameGUIVXT.h"

class ReviveGUIVXT : public platform::RegisteredComponent<ReviveGUIVXT, SaveGameGUIVXT> {
  public:
    static constexpr std::string_view ClassName = "ReviveGUIVXT";
    static constexpr char kPlacement[] = "revive_";

    // Closes, then the gameplay manager's Revive.
    void Accept() override;
    std::string AdsPlacement() const override { return kPlacement; }
};
