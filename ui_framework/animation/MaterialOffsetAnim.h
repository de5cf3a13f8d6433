#pragma once
// Scrolls the main texture of its renderer's own material by `deltaSpeed` per second of game time while
// playing (a flowing belt, a moving arrow line).

#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"
#include "ui_framework/animation/LoopingAnim.h"

namespace ZOVExtension::Animation {

class MaterialOffsetAnim : public LoopingAnim {
  public:
    platform::Vector2 deltaSpeed;  // texture units per second
    bool isPlaying = false;

    bool MustStartInEnable() const override { return false; }
    void Play() override { isPlaying = true; }
    void Stop() override { isPlaying = false; }

  protected:
    void Awake() override { target = GetComponent<platform::Renderer>(); }
    void Update() override;

  private:
    platform::Handle<platform::Renderer> target;
};

}  // namespace ZOVExtension::Animation
