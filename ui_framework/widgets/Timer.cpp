/*
 * Runs the countdown as one coroutine over currentSecond, which AddSecond can change while it
 * runs. CountDown replaces the coroutine, while a hold only sets isStop, which the loop checks
 * after each second.
 */
#include "ui_framework/widgets/Timer.h"

#include "framework/extensions/DateTimeExtension.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::GUI::Timer, "Timer")
    .Field("type", &ZOVExtension::GUI::Timer::type)
    .Field("countDownText", &ZOVExtension::GUI::Timer::countDownText);

namespace ZOVExtension::GUI {

platform::Text* Timer::CountDownText() {
    if (!countDownText) countDownText = GetComponent<platform::Text>();
    return countDownText.Get();
}

void Timer::CountDown(int second, std::function<void()> finish) {
    // The coroutine reads the countDownText field directly, so an unset one is filled in here
    // first.
    CountDownText();
    currentSecond = second;
    StopCoroutine(ieCountDown);
    ieCountDown = StartCoroutine(IECountDown(std::move(finish)));
}

void Timer::StopCountDown(bool completely) {
    if (completely)
        StopCoroutine(ieCountDown);
    else
        isStop = true;
}

platform::Routine Timer::IECountDown(std::function<void()> finish) {
    // A count of 3 shows 3, 2 and 1, then leaves the loop; 0 or less shows nothing and goes
    // straight to finish.
    while (currentSecond > 0) {
        if (platform::Text* text = countDownText.Get())
            text->SetText(GetCountDownFormat(currentSecond, type));
        // Lowered before the wait, so CurrentSecond is already one below the number just shown.
        --currentSecond;
        co_await platform::WaitForSecondsRealtime(1.0);
        if (isStop) co_await platform::WaitUntil([this] { return !isStop; });
    }
    if (finish) finish();
}

std::string Timer::GetCountDownFormat(int second, TimerType type) {
    switch (type) {
        case TimerType::hour:
            return DateTimeExtension::GetHourFormat(second);
        case TimerType::minute:
            return DateTimeExtension::GetMinuteFormat(second);
        case TimerType::second:
            break;
    }
    return std::to_string(second);
}

}  // namespace ZOVExtension::GUI
