#pragma once
// Moves back and forth for ever around its rest position (the local position at creation); it starts on
// every enable, from the rest position. Stop glides back to rest in `timeDo1`.

#include "platform/math/Vector3.h"
#include "ui_framework/animation/YoyoAnimBase.h"

namespace ZOVExtension::Animation {

class YoYoAnimation : public YoyoAnimBase {
  public:
    bool restart = false;  // forward legs only, jumping back to the start before each

    bool MustStartInEnable() const override { return true; }
    void Play() override;
    void Stop() override;

  protected:
    void Awake() override;

  private:
    platform::Vector3 rest;
};

}  // namespace ZOVExtension::Animation
