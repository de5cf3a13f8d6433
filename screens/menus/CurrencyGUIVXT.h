#pragma once
// The money overlay shown during play; its content (the coin bar) is on its template.

#include <string_view>

#include "platform/content/TypeRegistry.h"
#include "ui_framework/gui/BaseGUI.h"

class CurrencyGUIVXT : public platform::RegisteredComponent<CurrencyGUIVXT, ZOVExtension::GUI::BaseGUI> {
  public:
    static constexpr std::string_view ClassName = "CurrencyGUIVXT";
};
