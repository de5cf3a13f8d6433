#pragma once
// The game's tuning values, read through the gameplay manager.

#include <memory>

#include "platform/content/ScriptableObject.h"
#include "play_flow/configs/GameAudioConfigVXT.h"
#include "play_flow/configs/ViewConfigs.h"

class GameConfigsVXT : public platform::ScriptableObject {
  public:
    int CheckpointReward = 0;
    int CheckpointBonus = 0;
    int MaxWorkerLevelGap = 0;
    // Rewarded ads that unlock a house's barrier; also the total of the ads-count text.
    int TotalAdsToUnlockHouse = 0;
    // Seconds.
    float TimeStartGame = 0.0f;
    std::shared_ptr<GameAudioConfigVXT> Audio;
    ViewConfigs TPSConfigs;
};
