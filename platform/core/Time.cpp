/*
 * Answers static clock queries from whichever runtime is current at the moment of the call,
 * keeping no state here. The two setters go through detail::RuntimeInternal instead of the Runtime
 * object.
 */
#include "platform/core/Time.h"

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeInternal.h"

namespace platform {

// Switches to the fixed clock inside a fixed step. deltaTime() makes the same test, so the two
// stay on one clock.
float Time::time() {
    const auto& rt = Runtime::Current();
    return static_cast<float>(rt.inFixedStep() ? rt.fixedTime() : rt.time());
}
float Time::deltaTime() {
    const auto& rt = Runtime::Current();
    return static_cast<float>(rt.inFixedStep() ? rt.fixedDeltaTime() : rt.deltaTime());
}
float Time::unscaledTime() {
    return static_cast<float>(Runtime::Current().unscaledTime());
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(Runtime::Current().unscaledDeltaTime());
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Runtime::Current().unscaledTime());
}
float Time::fixedTime() {
    return static_cast<float>(Runtime::Current().fixedTime());
}
float Time::fixedDeltaTime() {
    return static_cast<float>(Runtime::Current().fixedDeltaTime());
}
float Time::timeScale() {
    return static_cast<float>(Runtime::Current().timeScale());
}
void Time::SetTimeScale(float scale) {
    detail::RuntimeInternal::SetTimeScale(scale);  // clamped to >= 0 there
}
int Time::frameCount() {
    return Runtime::Current().frameCount();
}
// Skips the narrowing to float: from 16384 s to 32768 s neighbouring floats lie about 0.002 s
// apart, which is coarse next to a frame's delta.
double Time::timeAsDouble() {
    return Runtime::Current().time();
}
double Time::unscaledTimeAsDouble() {
    return Runtime::Current().unscaledTime();
}
int Time::targetFrameRate() {
    return Runtime::Current().targetFrameRate();
}
void Time::SetTargetFrameRate(int fps) {
    detail::RuntimeInternal::SetTargetFrameRate(fps);
}

}  // namespace platform
