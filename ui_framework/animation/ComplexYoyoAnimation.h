#pragma once
// Moves back and forth for ever on a path fixed at creation (from the local position it had then). With
// `reverse` the path and the two sets of times swap. Stop leaves the object where it is.

#include "ui_framework/animation/YoyoAnimBase.h"

namespace ZOVExtension::Animation {

class ComplexYoyoAnimation : public YoyoAnimBase {
  public:
    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;

  protected:
    void Awake() override;

  private:
    Path path;
};

}  // namespace ZOVExtension::Animation
