#pragma once
// Walks a colour list for ever: each colour in `timeDo` seconds of game time, linear, on the sprite
// renderer of its object, or else on its UI image (both found at creation); with neither, each colour
// waits one frame. An empty list ends the walk (instead of spinning within one frame).

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "ui_framework/animation/LoopingAnim.h"

namespace ZOVExtension::Animation {

class ColoringAnim : public LoopingAnim {
  public:
    float timeDo = 1.0f;
    std::vector<platform::Color> colors;

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;
    std::string TweenId() const { return "ColoringAnim" + std::to_string(GetInstanceID()); }

  protected:
    void Awake() override;

  private:
    platform::Routine IEColoring();
    // The colour tween on the renderer, else the image; none without either.
    platform::TweenHandle ColorTo(const platform::Color& color);
    platform::Handle<platform::SpriteRenderer> spriteRenderer;
    platform::Handle<platform::Image> image;
    platform::RoutineHandle routine;
};

}  // namespace ZOVExtension::Animation
