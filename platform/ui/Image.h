#pragma once
// A picture. Filled images show only a part of the sprite: fillAmount in [0, 1] along the fill method.
// Its out-of-line members are defined in Graphic.cpp.

#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Image final : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f); }
    // The rectangle takes the sprite's size in pixels (nothing without a sprite).
    void SetNativeSize();

  private:
    friend struct UiContentTypes;  // registers the private fields for templates and clones
    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::Image);
