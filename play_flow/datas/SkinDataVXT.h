#pragma once
// A character skin: its model and the collection progress that unlocks it by reward.

#include <memory>

#include "platform/content/Prefab.h"
#include "play_flow/datas/ShopDataVXT.h"

class SkinDataVXT : public ShopDataVXT {
  public:
    // "get_skin_progress_" + ID, default 0. The setter only stores.
    int UnlockProgress() const;
    void SetUnlockProgress(int value);
    // Progress / TotalUnlockProgress; 1 for a total of 0 or less, which CanUnlock already reads as
    // collected.
    float UnlockPercent() const;
    // Progress >= TotalUnlockProgress.
    bool CanUnlock() const;

    std::shared_ptr<platform::Prefab> ModelTemplate;
    int TotalUnlockProgress = 0;
    // Rewarded ads that pay for it.
    int AdsPrice = 0;
};
