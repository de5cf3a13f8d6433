#include "play_flow/time_event/WorldEventSetup.h"

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "play_flow/time_event/TimeEventManager.h"

ZOV_REGISTER_COMPONENT(WorldEventSetup, "WorldEventSetup")
    .Field("dayNightInterval", &WorldEventSetup::dayNightInterval)
    .Field("isDay", &WorldEventSetup::isDay);

void WorldEventSetup::Start() {
    auto* manager = TimeEventManager::Ins();
    if (!manager) return;
    manager->isDay = isDay;
    auto gameEvent = std::make_shared<GameEvent>();
    gameEvent->Id = kDayNightId;
    gameEvent->Loop = true;
    gameEvent->AutoStart = true;
    gameEvent->Interval = dayNightInterval;
    // The manager outlives worlds: the action must not reach a setup destroyed with its world.
    platform::Handle<WorldEventSetup> self(this);
    gameEvent->Action = [self] {
        if (auto* setup = self.Get()) setup->SwitchDayNight();
    };
    dayNight = gameEvent;
    manager->AddEvent(std::move(gameEvent));
}

void WorldEventSetup::SwitchDayNight() {
    isDay = !isDay;
    platform::Log::Debug(isDay ? "Ban Ngày" : "Ban Đêm");
    if (auto* manager = TimeEventManager::Ins()) manager->isDay = isDay;
}

void WorldEventSetup::OnDestroy() {
    auto* manager = TimeEventManager::Ins();
    auto mine = dayNight.lock();
    // Leave a cycle that a newer setup has put in place of this one.
    if (manager && mine && manager->GetEvent(kDayNightId) == mine) manager->RemoveEvent(kDayNightId);
}
