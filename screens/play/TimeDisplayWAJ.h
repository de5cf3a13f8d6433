#pragma once
// The total play time as minutes and seconds ("62:05"; minutes are not capped), kept up to date by the
// gameplay manager's play-time event.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

class TimeDisplayWAJ : public platform::RegisteredComponent<TimeDisplayWAJ> {
  public:
    platform::Handle<platform::Text> timeText;

    // Whole seconds (the fraction dropped) as mm:ss.
    void UpdateTime(float value);

  protected:
    void Start() override;
};
