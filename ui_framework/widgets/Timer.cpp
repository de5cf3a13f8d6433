/*
 * Runs the countdown as a coroutine that shares currentSecond and isStop with the timer's methods.
 * Seconds added, a changed type or a hold therefore take effect at the coroutine's next step,
 * without a restart.
 */
#include "ui_framework/widgets/Timer.h"

#include "framework/extensions/DateTimeExtension.h"
#include "framework/manager/ZOVEManager.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::GUI::Timer, "Timer")
    .Field("type", &ZOVExtension::GUI::Timer::type)
    .Field("countDownText", &ZOVExtension::GUI::Timer::countDownText);

namespace ZOVExtension::GUI {

platform::Text* Timer::CountDownText() {
    if (!countDownText) countDownText = GetComponent<platform::Text>();
    return countDownText.Get();
}

void Timer::CountDown(int second, std::function<void()> finish) {
    // Called for its side effect: the coroutine reads the countDownText field directly and never
    // looks the text up itself.
    CountDownText();
    currentSecond = second;
    ieCountDown.Stop();
    ieCountDown =
        ZOVEManager::Ins()->StartCoroutine(IECountDown(platform::Handle<Timer>(this), std::move(finish)));
}

void Timer::StopCountDown(bool completely) {
    if (completely)
        ieCountDown.Stop();
    else
        isStop = true;
}

void Timer::OnDestroy() {
    ieCountDown.Stop();
}

platform::Routine Timer::IECountDown(platform::Handle<Timer> self, std::function<void()> finish) {
    for (;;) {
        Timer* timer = self.Get();
        if (!timer) co_return;
        // Zero or a negative count reaches finish at once, with no text written.
        if (timer->currentSecond <= 0) break;
        if (platform::Text* text = timer->countDownText.Get())
            text->SetText(GetCountDownFormat(timer->currentSecond, timer->type));
        // Lowered before the wait, so while the text shows 3 CurrentSecond already returns 2.
        --timer->currentSecond;
        co_await platform::WaitForSecondsRealtime(1.0);
        // The timer may be destroyed during any wait, hence the fresh lookup. A destroyed timer
        // also satisfies the wait's condition, so the loop resumes and leaves at its top without
        // finish.
        if (const Timer* t = self.Get(); t && t->isStop)
            co_await platform::WaitUntil([self] { return !self || !self.Get()->isStop; });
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
