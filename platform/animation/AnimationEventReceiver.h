#pragma once
// Components that take the events authored inside animation clips. The Animator hands every event of the
// state it plays to each enabled receiver on its own object, in component order.

#include <string_view>

namespace platform {

class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view eventName) = 0;
};

}  // namespace platform
