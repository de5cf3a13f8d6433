#pragma once
// A box the player breaks with one use: it goes (its object deactivates) and raises OnBreak. A box whose
// use is remembered stays gone at load. Scene content binds calls to OnBreak through `onBreak`, each given
// the box.

#include <vector>

#include "platform/content/BoundCall.h"
#include "platform/core/Event.h"
#include "world_objects/interact/InteractableObjectVXT.h"

class AttackableBoxQOF : public platform::RegisteredComponent<AttackableBoxQOF, InteractableObjectVXT> {
  public:
    platform::Event<AttackableBoxQOF*> OnBreak;
    std::vector<platform::BoundCall> onBreak;

    void Init(bool startState) override;
    void BeInteract(PlayerVXT* player) override;
};
