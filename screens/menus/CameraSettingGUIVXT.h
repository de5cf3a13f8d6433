#pragma once
// A camera settings screen that nothing in the game opens; its content is template work.

#include <string_view>

#include "platform/content/TypeRegistry.h"
#include "ui_framework/gui/BasePauseGUI.h"

class CameraSettingGUIVXT
    : public platform::RegisteredComponent<CameraSettingGUIVXT, ZOVExtension::GUI::BasePauseGUI> {
  public:
    static constexpr std::string_view ClassName = "CameraSettingGUIVXT";
};
