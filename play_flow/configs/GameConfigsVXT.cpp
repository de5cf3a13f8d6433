#include "play_flow/configs/GameConfigsVXT.h"

#include "platform/content/TypeRegistry.h"

// Audio points to a record of its own that can be absent, so it starts null, while TPSConfigs is a
// value held inside this record and is there from the start.
ZOV_REGISTER_RECORD(GameConfigsVXT, "GameConfigsVXT")
    .Field("CheckpointReward", &GameConfigsVXT::CheckpointReward)
    .Field("CheckpointBonus", &GameConfigsVXT::CheckpointBonus)
    .Field("MaxWorkerLevelGap", &GameConfigsVXT::MaxWorkerLevelGap)
    .Field("TotalAdsToUnlockHouse", &GameConfigsVXT::TotalAdsToUnlockHouse)
    .Field("TimeStartGame", &GameConfigsVXT::TimeStartGame)
    .Field("Audio", &GameConfigsVXT::Audio)
    .Field("TPSConfigs", &GameConfigsVXT::TPSConfigs);
