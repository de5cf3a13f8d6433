#pragma once
// The sell button of the player's slot, labelled "$<price>" in the money's display text. A price changed
// while the button is shown is shown the next time it spawns.

#include "framework/data_structures/BigNumber.h"
#include "platform/content/TypeRegistry.h"
#include "screens/world_buttons/TextButtonVXT.h"
#include "screens/world_buttons/WorldButtonPointVXT.h"

class WorldSellButtonVXT
    : public platform::RegisteredComponent<WorldSellButtonVXT, WorldButtonPointVXT<TextButtonVXT>> {
  public:
    ZOVExtension::BigNumber price;

    void SetPrice(const ZOVExtension::BigNumber& value) override { price = value; }

  protected:
    void OnSpawnFollower(TextButtonVXT* follower) override;
};
