/*
 * Registers the tween settings under their field names as a value type, not a component, so that
 * they can nest inside a registered keyframe.
 */
#include "world_objects/toggler/TweenConfigs.h"

#include "platform/content/TypeRegistry.h"

ZOV_REGISTER_VALUE(TweenConfigs)
    .Field("Ease", &TweenConfigs::Ease)
    .Field("TimeDelay", &TweenConfigs::TimeDelay)
    .Field("TimeDo", &TweenConfigs::TimeDo)
    .Field("SpeedBase", &TweenConfigs::SpeedBase)
    .Field("DisableDoPosition", &TweenConfigs::DisableDoPosition)
    .Field("DisableDoRotate", &TweenConfigs::DisableDoRotate)
    .Field("DisableDoScale", &TweenConfigs::DisableDoScale);
