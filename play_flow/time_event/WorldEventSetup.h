#pragma once
// Starts a world's day/night cycle: registers "DayNight" with the time event manager, which flips the
// phase every dayNightInterval seconds of game time. A setup that starts later (a newly loaded world)
// replaces the running cycle from its own phase; one destroyed with its world removes its cycle.

#include <memory>

#include "platform/content/TypeRegistry.h"
#include "play_flow/time_event/GameEvent.h"

class WorldEventSetup : public platform::RegisteredComponent<WorldEventSetup> {
  public:
    static constexpr char kDayNightId[] = "DayNight";

    // Flips the phase, logs "Ban Đêm" on nightfall and "Ban Ngày" at daybreak, and hands the phase to
    // the manager.
    void SwitchDayNight();

    // Seconds of game time per phase.
    float dayNightInterval = 360.0f;
    // Phase; the starting one until the first switch.
    bool isDay = true;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    std::weak_ptr<GameEvent> dayNight;
};
