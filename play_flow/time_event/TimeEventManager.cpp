#include "play_flow/time_event/TimeEventManager.h"

#include <algorithm>
#include <cmath>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(TimeEventManager, "TimeEventManager");

void TimeEventManager::AddEvent(std::shared_ptr<GameEvent> gameEvent) {
    if (!gameEvent) return;
    const std::string id = gameEvent->Id;
    // The old one must not fire after it has been replaced.
    StopEvent(id);
    events[id] = std::move(gameEvent);
    if (events[id]->AutoStart) StartEvent(id);
}

void TimeEventManager::StartEvent(std::string_view id) {
    auto gameEvent = GetEvent(id);
    if (!gameEvent) return;
    gameEvent->Tween.Kill();
    gameEvent->StartTime = platform::Time::time();
    std::weak_ptr<GameEvent> weak = gameEvent;
    // Linked to the manager: the call dies with it instead of calling into a destroyed object.
    gameEvent->Tween =
        platform::Tween::DelayedCall(gameEvent->Interval, [this, weak] { Fire(weak); }).SetLink(this);
}

void TimeEventManager::Fire(const std::weak_ptr<GameEvent>& fired) {
    auto gameEvent = fired.lock();
    if (!gameEvent) return;
    // A copy: the action may replace or remove the event, and with it the callback being run.
    auto action = gameEvent->Action;
    if (action) action();
    // Only the event still registered under its id goes round again.
    if (gameEvent->Loop && GetEvent(gameEvent->Id) == gameEvent) StartEvent(gameEvent->Id);
}

void TimeEventManager::StopEvent(std::string_view id) {
    if (auto gameEvent = GetEvent(id)) {
        gameEvent->Tween.Kill();
        gameEvent->Tween = {};
    }
}

void TimeEventManager::RemoveEvent(std::string_view id) {
    StopEvent(id);
    events.erase(std::string(id));
}

bool TimeEventManager::HasEvent(std::string_view id) const {
    return events.count(std::string(id)) != 0;
}

std::shared_ptr<GameEvent> TimeEventManager::GetEvent(std::string_view id) const {
    auto it = events.find(std::string(id));
    return it == events.end() ? nullptr : it->second;
}

float TimeEventManager::GetElapsedTime(std::string_view id) const {
    auto gameEvent = GetEvent(id);
    // No period to measure against (and no modulo by zero).
    if (!gameEvent || gameEvent->Interval <= 0.0f) return 0.0f;
    float elapsed = platform::Time::time() - gameEvent->StartTime;
    if (gameEvent->Loop) elapsed = std::fmod(elapsed, gameEvent->Interval);
    return std::max(0.0f, elapsed);
}

float TimeEventManager::GetRemainingTime(std::string_view id) const {
    auto gameEvent = GetEvent(id);
    if (!gameEvent || gameEvent->Interval <= 0.0f) return 0.0f;
    float elapsed = platform::Time::time() - gameEvent->StartTime;
    if (gameEvent->Loop) elapsed = std::fmod(elapsed, gameEvent->Interval);
    return std::max(0.0f, gameEvent->Interval - elapsed);
}

float TimeEventManager::GetIntervalTime(std::string_view id) const {
    auto gameEvent = GetEvent(id);
    return gameEvent ? gameEvent->Interval : 0.0f;
}

void TimeEventManager::OnDestroy() {
    for (auto& [id, gameEvent] : events) gameEvent->Tween.Kill();
    Singleton::OnDestroy();
}
