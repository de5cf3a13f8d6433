#pragma once
// Drives every dissolve effect of a skin model together: dissolve when a bot dies, recover, and the
// hologram look while the character is invisible.

#include <vector>

#include "characters/effects/DisolveEffectVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"

class EffectorControllerVXT : public platform::RegisteredComponent<EffectorControllerVXT> {
  public:
    std::vector<platform::Handle<DisolveEffectVXT>> effects;
    float timeDissolve = 1.0f;
    float timeRecover = 1.2f;
    bool isInvisible = false;

    // Collects every dissolve effect among the children (inactive ones included), then applies the state.
    void GetEffects();
    void SetInvisible(bool value);
    void UpdateState();
    void Dissolve();
    void Recover();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void EnsureEffects();
    bool collected = false;
};
