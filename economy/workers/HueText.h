#pragma once
// A label whose colour runs round the colour wheel (fully saturated, full value, opaque) at `speed` turns
// per second of game time: the rarity label of the special tiers.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Text.h"

class HueText : public platform::RegisteredComponent<HueText> {
  public:
    platform::Handle<platform::Text> text;
    float speed = 1.0f;
    // Where on the wheel the colour is, 0 to 1.
    float hue = 0.0f;

    // The opaque colour of a hue (0 to 1) at full saturation and value.
    static platform::Color HueColor(float hue);

  protected:
    void Update() override;
};
