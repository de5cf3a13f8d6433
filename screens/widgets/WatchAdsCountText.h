#pragma once
// The watched-ads counter: "{count}/{total}", the ads banked in the data manager against the ads that
// unlock a house's barrier.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

class WatchAdsCountText : public platform::RegisteredComponent<WatchAdsCountText> {
  public:
    platform::Handle<platform::Text> countText;

    void Show(int count);
    // The game configuration's TotalAdsToUnlockHouse; 0 when the configuration is missing.
    static int TotalAdsToUnlockHouse();

  protected:
    void Start() override;
};
