#pragma once
// The damage flash: a full-screen image fades in (scaled clock), holds (real time) and fades out (scaled
// clock). The developer key L plays it (developer builds, with a keyboard).

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"

class TakeDamageEffectVXT : public platform::RegisteredComponent<TakeDamageEffectVXT> {
  public:
    platform::Handle<platform::Image> effectImage;
    float timeAppear = 0.1f;      // seconds, game time
    float timeStay = 0.1f;        // seconds, real time
    float timeDisapear = 0.3f;    // seconds, game time
    platform::TweenHandle tween;  // the running stage of the flash

    // Replaces a running flash.
    void Play();

  protected:
    void Start() override;
    void Update() override;

  private:
    void Stay();
    void Disappear();
};
