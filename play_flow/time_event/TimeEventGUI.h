#pragma once
// On-screen countdown of a timed event (the day/night cycle by default): the time left as mm:ss, coloured
// and with a background and an icon for the phase.

#include <memory>
#include <string>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class TimeEventGUI : public platform::RegisteredComponent<TimeEventGUI> {
  public:
    static constexpr platform::Color kDayColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr platform::Color kNightColor{1.0f, 0.0f, 1.0f, 1.0f};

    platform::Handle<platform::Text> countdownText;
    std::string eventId = "DayNight";
    platform::Handle<platform::Image> bgTime;
    platform::Handle<platform::Image> iconTime;
    // Day first, night second.
    std::vector<std::shared_ptr<platform::Sprite>> listBgs;
    std::vector<std::shared_ptr<platform::Sprite>> listIcons;

  protected:
    void Update() override;
};
