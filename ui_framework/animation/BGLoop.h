#pragma once
// A background that scrolls down for ever: from its first frame its anchored position runs from where it
// stands to (0, -its height) in `timeMove` seconds of real time, linear, and starts over.

#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"

namespace ZOVExtension::Animation {

class BGLoop : public platform::Component {
  public:
    float timeMove = 1.0f;  // seconds per scroll

  protected:
    void Start() override;

  private:
    platform::TweenHandle scroll;
};

}  // namespace ZOVExtension::Animation
