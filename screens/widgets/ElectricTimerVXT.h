#pragma once
// The electric-trap badge: a countdown group shown while the trap runs.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "screens/booster/CountDownGroupVXT.h"

class ElectricTimerVXT : public platform::RegisteredComponent<ElectricTimerVXT> {
  public:
    platform::Handle<CountDownGroupVXT> countDown;

    // Shows the group and counts time seconds down; the group hides itself at the end.
    void OnEnableElectric(float time);
    void OffElectric();

  protected:
    void Start() override;
};
