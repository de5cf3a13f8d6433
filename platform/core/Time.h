#pragma once
// Engine-style static access to the current runtime's clocks. Game time is scaled (frozen at time scale 0);
// real (unscaled) time is not. All values are seconds.

namespace platform {

class Time {
  public:
    static float time();               // game time at the start of this frame
    static float deltaTime();          // game seconds of this frame (fixed delta inside fixed steps)
    static float unscaledTime();       // real time since the runtime started
    static float unscaledDeltaTime();  // real seconds of this frame
    static float realtimeSinceStartup();
    static float fixedTime();
    static float fixedDeltaTime();  // 0.02 s by default
    static float timeScale();
    static void SetTimeScale(float scale);  // clamped to >= 0
    static int frameCount();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    // Target frame rate hint for the window loop (-1: uncapped / display rate).
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace platform
