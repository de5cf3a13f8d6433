#pragma once
// Fades a light in when open and out when closed, over timeDo seconds of game time.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/render/Light.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "world_objects/toggler/BaseToggler.h"

class LightTogglerVXT : public platform::RegisteredComponent<LightTogglerVXT, BaseToggler> {
  public:
    platform::Handle<platform::Light> _light;
    float intensity = 1.0f;  // when open
    float timeDo = 0.5f;     // seconds of game time
    platform::Ease ease = platform::Ease::Linear;

    // Enabled at `intensity` when open, disabled at 0 when closed; a running fade is killed first.
    void SetState(bool isOpen) override;
    // Enables the light and fades it to `intensity`; reports when the fade completes.
    void Open(std::function<void()> finish) override;
    // Fades to 0, then disables the light and reports.
    void Close(std::function<void()> finish) override;

  protected:
    void OnDestroy() override;

  private:
    platform::TweenHandle FadeTo(float target);
};
