#pragma once
// A sprite that breathes: from alpha `fade` up to `fadeFull` in `timeDo`, back down in `timeDo2`
// (seconds of real time, in-out sine), `loop` times (-1 endless). Its tweens carry the component's
// instance id. Stop leaves the sprite at `fadeFull`.

#include "platform/core/Handle.h"
#include "platform/render/SpriteRenderer.h"
#include "ui_framework/animation/LoopingAnim.h"

namespace ZOVExtension::Animation {

class FadingSpriteRenderer : public LoopingAnim {
  public:
    platform::Handle<platform::SpriteRenderer> mainSR;  // none: nothing fades
    float timeDo = 1.0f;
    float timeDo2 = 1.0f;
    float fadeFull = 1.0f;
    float fade = 0.5f;
    int loop = 0;  // plays of the fade up and down; 0 and 1 play once, -1 endless

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;
};

}  // namespace ZOVExtension::Animation
