#pragma once
// A piece of a world's look that changes with the time of day (isDay set) or with the seasonal event
// theme (isDay clear). The day/night elements poll the day phase of the timed world events every frame;
// the theme elements are switched by the world's ThemeConfigEdit.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"

class ElementBase : public platform::Component {
  public:
    bool isDay = false;  // true: follows day and night; false: a theme element

    // The day (true) or night (false) look.
    virtual void SwitchDay(bool active) = 0;
    // The event-theme (true) or default (false) look.
    virtual void ApplyTheme(bool active) = 0;

  protected:
    // The remote seasonal-theme flag; off without the remote values holder.
    static bool ThemeFlag();
    // Whether it is day now; false (nothing to poll) without the timed world events.
    static bool DayPhase(bool& isDayNow);
};
