#pragma once
// A keyframe list played `loop` times (below 0: endless) then reported (a post's wobble on a hit). Every
// Play starts from the first pose, and Stop puts it back there. An empty list does nothing and reports at
// once, as does a loop of 0; a pass that takes no time still waits a frame before the next.
//
// Lifecycle: its routines end with the object; Stop and destruction kill its tweens by id.

#include <functional>
#include <string>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "ui_framework/animation/LoopingAnim.h"
#include "world_objects/toggler/TweenTransformConfigs.h"

class SingleTransformAnimationVXT
    : public platform::RegisteredComponent<SingleTransformAnimationVXT,
                                           ZOVExtension::Animation::SingleAnimation> {
  public:
    platform::Handle<platform::Transform> mainTransform;
    std::vector<TweenTransformConfigs> configs;
    bool reverse = false;
    int loop = 1;  // passes; below 0 endless

    // configs, or a reversed copy when reverse.
    std::vector<TweenTransformConfigs> Configs() const;
    void Play(std::function<void()> finish) override;
    void PlayOnce() { Play(nullptr); }
    void Stop() override;
    std::string TweenId() const { return TweenTransformConfigs::AnimationTweenId(GetInstanceID()); }

  protected:
    void OnDestroy() override;

  private:
    static platform::Routine IEPlay(std::vector<TweenTransformConfigs> list, int loop,
                                    platform::Handle<platform::Transform> target, std::string tweenID,
                                    std::function<void()> finish);
};
