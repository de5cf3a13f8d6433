#pragma once
// Counts pauses of game time. Pausing stops game time at once; the stored scale comes back when the count
// falls to 0 or below. The count is not clamped: an unmatched UnPause drives it negative, and the next Pause
// then only brings it back to 0 (game time stopped, IsPaused false).
// Also hosts waiting routines for framework classes that are not components.

#include <string_view>

#include "framework/common/AutoInstantiateSingletonZOV.h"

namespace ZOVExtension {

class ZOVEManager : public AutoInstantiateSingletonZOV<ZOVEManager> {
  public:
    static constexpr std::string_view ClassName = "ZOVEManager";

    // The game-time scale restored when the last pause ends (default 1). Setting it applies it at once.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value);

    bool IsPaused() const { return numPaused > 0; }
    void Pause();
    void UnPause();

    // Open pauses. The pause screens raise and lower it themselves, with the same rule as Pause/UnPause.
    int numPaused = 0;

  protected:
    void SetUp() override;

  private:
    float timeScale = 1.0f;
};

}  // namespace ZOVExtension
