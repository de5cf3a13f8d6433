#pragma once
// A popup: its close buttons close it, and OpeningCount counts Open calls minus finished hides (calls, not
// popups: it can exceed the number of open popups and go below zero).

#include <vector>

#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "ui_framework/gui/BaseGUI.h"

namespace ZOVExtension::GUI {

class BasePopupGUI : public BaseGUI {
  public:
    std::vector<platform::Handle<platform::Button>> closeButtons;

    static inline int OpeningCount = 0;
    static bool HasOpeningPopup() { return OpeningCount > 0; }

    void SetUp() override;
    void Open() override;
    void OnClosed() override;
};

}  // namespace ZOVExtension::GUI
