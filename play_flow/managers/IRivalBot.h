#pragma once
// A rival bot as the world manager sees it. The rival bots belong to the economy (a higher layer): the
// bot's component implements this, and the world manager spawns it from its template, gives it a house and
// a name, and lets it go stealing.

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class IRivalBot {
  public:
    // Placed at the position and started (the house's start point).
    virtual void Init(const platform::Vector3& position) = 0;
    // The house it owns: a component of the world manager's `houses` (the bot finds its own house kind on
    // it).
    virtual void SetHouse(platform::Component& house) = 0;
    // The display name over the bot.
    virtual void SetName(const std::string& name) = 0;
    // The bot's CanSteal: allowed to go for the player's house; raised by the world manager's steal check,
    // cleared by the bot.
    virtual bool StealAllowed() const = 0;
    virtual void AllowSteal(bool allowed) = 0;

  protected:
    ~IRivalBot() = default;
};

ZOV_KEEP_COMPONENT_LIST(IRivalBot);
