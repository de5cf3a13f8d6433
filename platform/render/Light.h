#pragma once
// A directional light: shines along its object's forward direction. The renderer uses the first active
// one; with none, a default sun from above-front lights the scene.

#include "platform/content/TypeRegistry.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace platform {

class Light final : public RegisteredComponent<Light> {
  public:
    Color color = Color::White();
    float intensity = 1.0f;

    // The first enabled light on an active object; null when none.
    static Light* main();
    // World direction the light travels in.
    Vector3 direction() const;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::Light);
