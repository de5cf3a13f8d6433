/*
 * Polls the time event manager every frame and copies the time left and the phase to the widgets,
 * keeping no state of its own; each widget is optional.
 */
#include "play_flow/time_event/TimeEventGUI.h"

#include "framework/extensions/DateTimeExtension.h"
#include "play_flow/time_event/TimeEventManager.h"

ZOV_REGISTER_COMPONENT(TimeEventGUI, "TimeEventGUI")
    .Field("countdownText", &TimeEventGUI::countdownText)
    .Field("eventId", &TimeEventGUI::eventId)
    .Field("bgTime", &TimeEventGUI::bgTime)
    .Field("iconTime", &TimeEventGUI::iconTime)
    .Field("listBgs", &TimeEventGUI::listBgs)
    .Field("listIcons", &TimeEventGUI::listIcons);

namespace {

// Index 0 by day, 1 by night; nothing when the list lacks that entry.
void ShowPhase(platform::Image* image, const std::vector<std::shared_ptr<platform::Sprite>>& sprites,
               bool isDay) {
    // A list holding a single sprite therefore changes nothing at night, and the image keeps its
    // day sprite.
    const size_t index = isDay ? 0 : 1;
    if (image && index < sprites.size()) image->SetSprite(sprites[index]);
}

}  // namespace

void TimeEventGUI::Update() {
    auto* manager = TimeEventManager::Ins();
    // Without a manager the widgets keep what they last showed.
    if (!manager) return;
    const bool isDay = manager->isDay;
    if (auto* text = countdownText.Get()) {
        // An unregistered eventId gives 0 seconds here, not an error.
        text->SetText(ZOVExtension::DateTimeExtension::ToMinuteFormat(manager->GetRemainingTime(eventId)));
        text->SetColor(isDay ? kDayColor : kNightColor);
    }
    ShowPhase(bgTime.Get(), listBgs, isDay);
    ShowPhase(iconTime.Get(), listIcons, isDay);
}
