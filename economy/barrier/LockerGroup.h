#pragma once
// A barrier's lock plate: the player steps on it to lock the own barrier for its base time. Its toggler
// follows the barrier's state and its world text shows the time left as "Locked: mm:ss".

#include <memory>
#include <string>

#include "economy/barrier/HouseLockerVXT.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"
#include "world_objects/toggler/TogglerGroup.h"
#include "world_objects/trigger/IPlayerEnterTriggerVXT.h"

class LockerGroup : public platform::RegisteredComponent<LockerGroup>, public IPlayerEnterTriggerVXT {
  public:
    static constexpr char kLockedPrefix[] = "Locked: ";

    platform::Handle<platform::Text> timeText;  // under a world-space canvas
    platform::Handle<TogglerGroup> toggler;
    std::shared_ptr<platform::AudioClip> lockSound;
    platform::Handle<HouseLockerVXT> locker;

    // Locks the barrier for its base time unless it is locked already (stepping on it again adds nothing).
    void OnPlayerEnter(PlayerVXT* player) override;
    // "Locked: " and the seconds left as mm:ss, truncated to whole seconds.
    static std::string LockedText(float secondsLeft);

  protected:
    void Start() override;

  private:
    void ShowTime(float secondsLeft);

    int shownSeconds_ = -1;  // the text changes once a second, not every frame
};
