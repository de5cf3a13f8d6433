#pragma once
// A world area that announces, on every entry of the player, that the tutorial with its ID should start;
// the listeners decide whether anything happens.

#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "world_objects/trigger/IPlayerEnterTriggerVXT.h"

class TutorialZoneVXT : public platform::RegisteredComponent<TutorialZoneVXT>, public IPlayerEnterTriggerVXT {
  public:
    // The zone's tutorial ID, valid during the dispatch.
    static inline platform::Event<const std::string&> OnTutorialStart;

    std::string id;

    void OnPlayerEnter(PlayerVXT* player) override;
};
