#pragma once
// The manager of one world scene. At the scene's first frame it empties every house and hands itself to the
// gameplay manager, which gives the player a house and then lets this manager fill other houses with rival
// bots, one after the other; 0.5 s of real time after the last bot the gameplay manager is initialised.
// During play it decides, on a random timer, which rival bots may go stealing once the world has earned
// enough.
//
// Lifetime: a plain component of a world scene, destroyed with it; its routines and the bots it spawned
// under itself go with it. The houses are the economy's (IWorldHouse) and the bots the rival bots'
// (IRivalBot); both are reached through those interfaces.

#include <memory>
#include <vector>

#include "framework/common/RandomCooldownTimer.h"
#include "framework/data_structures/BigNumber.h"
#include "platform/content/InterfaceRef.h"
#include "platform/content/Prefab.h"
#include "platform/content/ScriptableObject.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/IRivalBot.h"
#include "play_flow/managers/IWorldHouse.h"

class WorldManagerVXT : public platform::RegisteredComponent<WorldManagerVXT> {
  public:
    // Seconds of real time between the last rival bot and the gameplay manager's IsInitialized.
    static constexpr float kInitializedDelay = 0.5f;
    // The steal delay kept when the scene gives one that is not a positive range, seconds.
    static constexpr float kDefaultStealDelayMin = 20.0f;
    static constexpr float kDefaultStealDelayMax = 40.0f;

    // The steal check let these bot houses' owners go stealing (their barriers are locked); valid during
    // the dispatch. Raised also before rival bots exist, when the houses have no owner yet.
    static inline platform::Event<const std::vector<platform::Component*>&> OnLetBotsSteal;

    // Scene fields.
    std::shared_ptr<WorldDataVXT> data;
    // Every house of the world, in scene order.
    std::vector<platform::InterfaceRef<IWorldHouse>> houses;
    // Pooled template of a rival bot (its object carries a component implementing IRivalBot); none: bot
    // houses are filled without a bot.
    std::shared_ptr<platform::Prefab> botTemplate;
    // The bot display names: a record implementing IBotNameList; none: bots and their houses get no name.
    std::shared_ptr<platform::ScriptableObject> nameData;
    // The most houses given to rival bots.
    int botHouseNumb = 0;
    // The most rival bots allowed to steal at once.
    int maxBotSteal = 0;
    // Random delay between steal decisions, game time.
    ZOVExtension::RandomCooldownTimer updateStealTimer{kDefaultStealDelayMin, kDefaultStealDelayMax};
    // Lifetime earnings of the world from which stealing starts.
    ZOVExtension::BigNumber stealThreshold;

    // Houses of kind Empty: their number, the list in house order, one of them at random (none when none).
    int EmptyCount() const;
    std::vector<platform::Component*> EmptyHouses() const;
    platform::Component* GetEmptyHouse() const;
    // Houses of kind Bot, in house order.
    std::vector<platform::Component*> GetBotHouses() const;
    // The owner bot of some bot house may steal.
    bool HasStealingBot() const;
    // Starts IEInitBot on this component.
    void InitBot();
    // Fills up to botHouseNumb empty houses with rival bots, one house after the other with a frame between
    // them, then initialises the gameplay manager kInitializedDelay s of real time later.
    platform::Routine IEInitBot();
    // Sets up one rival house to its end: the bot spawned under this object at the house's start point and
    // given the house, one frame, the house's own fill, then one random name for the house and the bot.
    platform::Routine InitBotHouse(platform::InterfaceRef<IWorldHouse> botHouse,
                                   std::vector<std::shared_ptr<ZOVExtension::BaseData>> buyableWorkers);
    // The per-frame steal decision (public for the benchmarks and tests that drive it).
    void CheckSteal();

  protected:
    void Start() override;
    void Update() override;

  private:
    // Scene values out of their sensible range are replaced, logged once per manager.
    void CheckSceneValues();
    // Re-reads whether the world's lifetime earnings have reached the threshold.
    void RefreshStealOpen();

    // Whether the earnings reached stealThreshold; re-read when money comes in, so the frame step costs one
    // test instead of a store read.
    bool stealOpen_ = false;
};
