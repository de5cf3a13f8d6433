#pragma once
// The manager of one world scene. At the scene's first frame it empties every house and hands itself to the
// gameplay manager, which gives the player a house and then lets this manager fill other houses with rival
// bots, one after the other; 0.5 s of real time after the last bot the gameplay manager is initialised.
//
// Lifetime: a plain component of a world scene, destroyed with it. The houses are the economy's
// (IWorldHouse); a rival bot's set-up of a house is installed by the rival bots (RivalBotSetUp), and the
// per-frame steal decision comes with them.

#include <functional>
#include <memory>
#include <vector>

#include "framework/common/RandomCooldownTimer.h"
#include "framework/data_structures/BigNumber.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/IWorldHouse.h"

class WorldManagerVXT : public platform::RegisteredComponent<WorldManagerVXT> {
  public:
    // Seconds of real time between the last rival bot and the gameplay manager's IsInitialized.
    static constexpr float kInitializedDelay = 0.5f;

    // Sets up one empty house for a rival bot, to its end (spawn the bot, fill the house, name both). The
    // rival bots install it; until then no bot house is filled.
    using BotHouseSetUp =
        std::function<platform::Routine(WorldManagerVXT& manager, platform::Component& house)>;
    static inline BotHouseSetUp RivalBotSetUp;

    // Scene fields.
    std::shared_ptr<WorldDataVXT> data;
    // Every house of the world, in scene order: components that implement IWorldHouse.
    std::vector<platform::Handle<platform::Component>> houses;
    // The most houses given to rival bots.
    int botHouseNumb = 0;
    // The most rival bots allowed to steal at once.
    int maxBotSteal = 0;
    // Random delay between steal decisions, game time.
    ZOVExtension::RandomCooldownTimer updateStealTimer;
    // Lifetime earnings of the world from which stealing starts.
    ZOVExtension::BigNumber stealThreshold;

    // Houses of kind Empty: their number, the list in house order, one of them at random (none when none).
    int EmptyCount() const;
    std::vector<platform::Component*> EmptyHouses() const;
    platform::Component* GetEmptyHouse() const;
    // Houses of kind Bot, in house order.
    std::vector<platform::Component*> GetBotHouses() const;
    // The house behind a component of `houses` (the component itself, or the house on its object); none
    // when there is no house there.
    static IWorldHouse* AsHouse(platform::Component* component);

    // Starts IEInitBot on this component.
    void InitBot();
    // Fills up to botHouseNumb empty houses with rival bots, one per frame, then initialises the gameplay
    // manager kInitializedDelay s of real time later.
    platform::Routine IEInitBot();

  protected:
    void Start() override;
};
