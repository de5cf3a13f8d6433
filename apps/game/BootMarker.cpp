/*
 * Logs one configurable message when the component starts and does nothing per frame.
 */
#include "apps/game/BootMarker.h"

#include "platform/core/Log.h"

namespace game {

ZOV_REGISTER_COMPONENT(BootMarker, "BootMarker").Field("message", &BootMarker::message);

void BootMarker::Start() {
    platform::Log::Info(message);
}

}  // namespace game
