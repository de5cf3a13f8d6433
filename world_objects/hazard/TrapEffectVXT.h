#pragma once
// A flame jet that blinks for ever: on (its particles playing, its object shown) for timeOn seconds, off for
// timeOff seconds, on game time. A cycle of no time still waits a frame per step. It harms no one.
//
// Lifecycle: the blinking starts in its first frame and ends with the object (or its deactivation).

#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/render/ParticleSystem.h"

class TrapEffectVXT : public platform::RegisteredComponent<TrapEffectVXT> {
  public:
    float timeOff = 0.0f;  // seconds of game time
    float timeOn = 0.0f;   // seconds of game time
    platform::Handle<platform::ParticleSystem> trapEffect;
    platform::Handle<platform::GameObject> trapObject;

  protected:
    void Start() override;

  private:
    platform::Routine IEBlink();
    void Show(bool on);
};
