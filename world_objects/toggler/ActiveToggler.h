#pragma once
// Shows or hides its own object: active when the state equals activeOnOpen. Opening also plays openEffect.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/render/ParticleSystem.h"
#include "world_objects/toggler/BaseToggler.h"

class ActiveToggler : public platform::RegisteredComponent<ActiveToggler, BaseToggler> {
  public:
    bool activeOnOpen = true;
    platform::Handle<platform::ParticleSystem> openEffect;  // optional

    void SetState(bool isOpen) override;
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;
};
