#pragma once
// Runs named events that fire after an interval of game time (stopping while the time scale is 0), once
// or in a loop, and answers how much of the interval has passed or is left. The day/night cycle
// ("DayNight", WorldEventSetup) is the game's one event; isDay is its phase.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/common/Singleton.h"
#include "play_flow/time_event/GameEvent.h"

class TimeEventManager : public ZOVExtension::Singleton<TimeEventManager> {
  public:
    // Stops the event registered under the same Id, if any, then registers this one in its place and
    // starts it when AutoStart. Nothing for a null event.
    void AddEvent(std::shared_ptr<GameEvent> gameEvent);
    // Restarts the interval from now. Nothing for an id that is not registered.
    void StartEvent(std::string_view id);
    // Cancels the running interval without firing; the event stays registered.
    void StopEvent(std::string_view id);
    // Stops, then forgets the event.
    void RemoveEvent(std::string_view id);
    bool HasEvent(std::string_view id) const;
    // The registered event, or null. Holders compare it to tell whether their event is still the one.
    std::shared_ptr<GameEvent> GetEvent(std::string_view id) const;

    // Seconds of game time since the last start (within the current period for a loop), never below 0.
    // 0 for an id that is not registered and for an interval of 0 or less.
    float GetElapsedTime(std::string_view id) const;
    // Seconds of game time until the next firing, never below 0. 0 for an id that is not registered and
    // for an interval of 0 or less.
    float GetRemainingTime(std::string_view id) const;
    // The event's interval; 0 for an id that is not registered.
    float GetIntervalTime(std::string_view id) const;

    // Day phase of the day/night cycle, set by WorldEventSetup.
    bool isDay = false;

  protected:
    void OnDestroy() override;

  private:
    void Fire(const std::weak_ptr<GameEvent>& fired);

    std::unordered_map<std::string, std::shared_ptr<GameEvent>> events;
};
