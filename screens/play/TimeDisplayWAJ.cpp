/*
 * Takes the play time once in Start and then from each play-time event, both through UpdateTime.
 */
#include "screens/play/TimeDisplayWAJ.h"

#include "framework/extensions/DateTimeExtension.h"
#include "play_flow/managers/GameplayManagerVXT.h"

ZOV_REGISTER_COMPONENT(TimeDisplayWAJ, "TimeDisplayWAJ").Field("timeText", &TimeDisplayWAJ::timeText);

void TimeDisplayWAJ::Start() {
    // This first reading fills the text at once; otherwise it would keep its old content until the
    // next event.
    if (const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins())
        UpdateTime(static_cast<float>(gameplay->PlayTime()));
    Own(GameplayManagerVXT::OnUpdatePlayTime.Subscribe([this](float seconds) { UpdateTime(seconds); }));
}

void TimeDisplayWAJ::UpdateTime(float value) {
    if (platform::Text* text = timeText.Get())
        text->SetText(ZOVExtension::DateTimeExtension::ToMinuteFormat(value));
}
