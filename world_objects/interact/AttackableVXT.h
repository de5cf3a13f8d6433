#pragma once
// Something the player hits (a training post): each use takes one hit point; it is unusable while its
// health is down and usable again when the health recovers.
//
// Lifecycle: from its first frame it listens to its health's death and recovery.

#include "characters/health/HealthVXT.h"
#include "platform/core/Handle.h"
#include "world_objects/interact/InteractableObjectVXT.h"

class AttackableVXT : public platform::RegisteredComponent<AttackableVXT, InteractableObjectVXT> {
  public:
    platform::Handle<HealthVXT> health;

    void Init(bool startState) override;
    void BeInteract(PlayerVXT* player) override;
    void OnDie(platform::Transform* source);
    void OnRecover(int hp);

  private:
    platform::EventToken death_;
    platform::EventToken recover_;
};
