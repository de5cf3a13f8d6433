#pragma once
// A house of the world as the world and gameplay managers see it. The houses are the economy's (a higher
// layer): a house component implements this and the world manager's `houses` field refers to those
// components. Rival bots' set-up of a house is added here by the rival-bot work.

#include "framework/data_structures/BigNumber.h"
#include "platform/core/Transform.h"
#include "play_flow/datas/HouseType.h"

class IWorldHouse {
  public:
    virtual HouseType Type() const = 0;
    // Clears the house: no owner, kind Empty, togglers closed, slots hidden.
    virtual void Empty() = 0;
    // Makes it the player's house and restores the player's saved slots.
    virtual void InitPlayerHouse() = 0;
    // Where the owner is placed at the start; none when the house has no start point.
    virtual platform::Transform* StartPoint() const = 0;
    // The money waiting in the house's producers (the sum over its slots) and emptying them; the play
    // screen's money group reads and collects it. The house's slots answer these once they produce; until
    // then a house holds nothing.
    virtual ZOVExtension::BigNumber GetMoneyEarned() const { return ZOVExtension::BigNumber::Zero; }
    virtual void ClearMoney() {}

  protected:
    ~IWorldHouse() = default;
};
