#include "framework/common/FixedCooldownTimer.h"

#include "platform/content/TypeRegistry.h"

// Scene content sets the delay (and the clock); the mark is run-time state.
ZOV_CONTENT_REGISTRAR(ZOVExtension::FixedCooldownTimer) =
    platform::TypeRegistry::Instance()
        .Value<ZOVExtension::FixedCooldownTimer>("FixedCooldownTimer")
        .Field("timeDelay", &ZOVExtension::FixedCooldownTimer::timeDelay)
        .Field("fixedTime", &ZOVExtension::FixedCooldownTimer::fixedTime);
