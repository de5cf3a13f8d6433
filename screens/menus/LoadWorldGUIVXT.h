#pragma once
// The cover of every world load after the first (the world loader opens and closes it).

#include <string_view>

#include "platform/content/TypeRegistry.h"
#include "ui_framework/gui/BaseGUI.h"

class LoadWorldGUIVXT : public platform::RegisteredComponent<LoadWorldGUIVXT, ZOVExtension::GUI::BaseGUI> {
  public:
    static constexpr std::string_view ClassName = "LoadWorldGUIVXT";
};
