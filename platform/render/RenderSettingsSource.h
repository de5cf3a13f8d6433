#pragma once
// Carries a scene's sky colour and ambient light in content; applies them to RenderSettings when enabled.

#include "platform/content/TypeRegistry.h"
#include "platform/render/RenderSettings.h"

namespace platform {

class RenderSettingsSource final : public RegisteredComponent<RenderSettingsSource> {
  public:
    Color skyColor = Color(0.36f, 0.62f, 0.86f, 1.0f);
    Color ambientLight = Color(0.35f, 0.38f, 0.42f, 1.0f);

  protected:
    void OnEnable() override;
};

}  // namespace platform
