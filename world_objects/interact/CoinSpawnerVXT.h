#pragma once
// A crate's coins: two pooled coins burst out to random points around the spawner (x and z within 2, up to
// 2 above), hang there a moment and fly home to the player's collect point, back to their pool on
// arrival. They add no money.

#include <memory>

#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"

class PlayerVXT;

class CoinSpawnerVXT : public platform::RegisteredComponent<CoinSpawnerVXT> {
  public:
    static constexpr int kCoins = 2;
    static constexpr float kSpread = 2.0f;     // units, each way in x and z
    static constexpr float kRise = 2.0f;       // units, up
    static constexpr float kBurstTime = 0.3f;  // seconds of game time
    static constexpr float kHangTime = 0.3f;   // seconds of real time

    std::shared_ptr<platform::Prefab> coin;  // a pooled CoinVXT

    void SpawnAndCollectCoin(PlayerVXT* player);
};
