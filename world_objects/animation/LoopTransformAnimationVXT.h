#pragma once
// Moving scenery that loops for ever (a swinging blade, a sliding wall): the keyframe list played first to
// last, again and again, each pass tweening from the last pose back to the first. Played on every enable;
// Stop leaves the pose where it is. An empty list does nothing; a pass that takes no time (instant
// keyframes) still waits a frame before the next.
//
// Lifecycle: its routines end with the object; Stop and destruction kill its tweens by id.

#include <string>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "ui_framework/animation/LoopingAnim.h"
#include "world_objects/toggler/TweenTransformConfigs.h"

class LoopTransformAnimationVXT
    : public platform::RegisteredComponent<LoopTransformAnimationVXT, ZOVExtension::Animation::LoopingAnim> {
  public:
    platform::Handle<platform::Transform> mainTransform;
    std::vector<TweenTransformConfigs> configs;
    bool reverse = false;

    bool MustStartInEnable() const override { return true; }
    void Play() override;
    void Stop() override;
    std::string TweenId() const { return TweenTransformConfigs::AnimationTweenId(GetInstanceID()); }

  protected:
    void OnDestroy() override;

  private:
    static platform::Routine IELoop(std::vector<TweenTransformConfigs> list,
                                    platform::Handle<platform::Transform> target, std::string tweenID);
};
