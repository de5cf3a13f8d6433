#pragma once
// A popup that stops game time: one pause from its first Open to its next Close, however many times it is
// opened in between.

#include "ui_framework/gui/BasePopupGUI.h"

namespace ZOVExtension::GUI {

class BasePauseGUI : public BasePopupGUI {
  public:
    bool isPaused = false;

    void Open() override;
    void Close() override;
};

}  // namespace ZOVExtension::GUI
