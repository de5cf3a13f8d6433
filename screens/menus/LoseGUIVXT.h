#pragma once
// A defeat screen that nothing in the game opens; its content is template work.

#include <string_view>

#include "platform/content/TypeRegistry.h"
#include "ui_framework/gui/BasePauseGUI.h"

class LoseGUIVXT : public platform::RegisteredComponent<LoseGUIVXT, ZOVExtension::GUI::BasePauseGUI> {
  public:
    static constexpr std::string_view ClassName = "LoseGUIVXT";
};
