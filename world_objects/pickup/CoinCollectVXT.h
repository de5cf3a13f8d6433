#pragma once
// A coin lying on the route: a pooled coin shown under coinParent from the pickup's first frame, taken
// (sound, pickup gone, coin back to its pool) when the player runs into it. A pickup stays gone until the
// world loads again. rewardValue is content's note of the coin's worth: no money is added for it.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "world_objects/pickup/CoinVXT.h"
#include "world_objects/trigger/IPlayerEnterTriggerVXT.h"

class CoinCollectVXT : public platform::RegisteredComponent<CoinCollectVXT>, public IPlayerEnterTriggerVXT {
  public:
    platform::Handle<platform::Transform> coinParent;  // none: the pickup itself
    std::shared_ptr<platform::Prefab> coinTemplate;
    std::shared_ptr<platform::AudioClip> collectSound;
    int rewardValue = 0;  // never added to any money
    platform::Handle<CoinVXT> coin;

    void OnPlayerEnter(PlayerVXT* player) override;

  protected:
    void Start() override;
};
