/*
 * Registers the component under the same name that TypeName() returns.
 */
#include "framework/common/AnimationEventTrigger.h"

#include "platform/content/TypeRegistry.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::AnimationEventTrigger, "AnimationEventTrigger");
