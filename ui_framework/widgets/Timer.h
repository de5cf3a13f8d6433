#pragma once
// A whole-second countdown on a text: shows the remaining seconds (hh:mm:ss, mm:ss or the plain number),
// one step per second of real time; the last text shown is 1, and finish runs a second later. The
// countdown runs on the framework manager (ZOVEManager), so it goes on while the timer's object is hidden;
// destroying the timer ends it without finish.

#include <functional>
#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

namespace ZOVExtension::GUI {

enum class TimerType { hour = 0, minute = 1, second = 2 };

class Timer : public platform::RegisteredComponent<Timer> {
  public:
    TimerType type = TimerType::hour;
    platform::Handle<platform::Text> countDownText;  // the text on the object when unset
    platform::RoutineHandle ieCountDown;
    bool isStop = false;  // holds the countdown after the current second
    int currentSecond = 0;

    platform::Text* CountDownText();
    int CurrentSecond() const { return currentSecond; }

    // Replaces a running countdown.
    void CountDown(int second, std::function<void()> finish);
    void SetType(TimerType value) { type = value; }
    void AddSecond(int second) { currentSecond += second; }
    // completely: end the countdown without finish; otherwise hold it until ContinueCountDown.
    void StopCountDown(bool completely);
    void ContinueCountDown() { isStop = false; }

    static std::string GetCountDownFormat(int second, TimerType type);

  protected:
    void OnDestroy() override;

  private:
    // Hosted on the manager: it reaches the timer only through its handle.
    static platform::Routine IECountDown(platform::Handle<Timer> self, std::function<void()> finish);
};

}  // namespace ZOVExtension::GUI
