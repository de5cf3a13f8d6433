#pragma once
// Swaps two objects after a delay of real time: onGroup shows and offGroup hides when open, the other way
// round when closed. Opening also plays openSound and openEffect.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/render/ParticleSystem.h"
#include "world_objects/toggler/BaseToggler.h"

class OnOffGroupToggler : public platform::RegisteredComponent<OnOffGroupToggler, BaseToggler> {
  public:
    platform::Handle<platform::GameObject> onGroup;         // optional
    platform::Handle<platform::GameObject> offGroup;        // optional
    float timeDelay = 0.0f;                                 // seconds of real time before Open/Close act
    platform::Handle<platform::ParticleSystem> openEffect;  // optional
    std::shared_ptr<platform::AudioClip> openSound;

    // At once; a pending Open or Close is cancelled (it would otherwise undo this state when it fires).
    void SetState(bool isOpen) override;
    // Each cancels the pending one, so only the latest call acts (and reports).
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;

  protected:
    void OnDestroy() override;

  private:
    void Apply(bool isOpen);
};
