/*
 * Wires each close button in SetUp and moves the count at two moments, so HasOpeningPopup stays
 * true while the last popup is still playing its hide.
 */
#include "ui_framework/gui/BasePopupGUI.h"

#include "platform/ui/Button.h"

namespace ZOVExtension::GUI {

void BasePopupGUI::SetUp() {
    BaseGUI::SetUp();
    for (const auto& h : closeButtons) {
        if (platform::Button* b = h.Get()) b->onClick.AddListener(this, [this] { Close(); });
    }
}

void BasePopupGUI::Open() {
    BaseGUI::Open();
    ++OpeningCount;
}

void BasePopupGUI::OnClosed() {
    BaseGUI::OnClosed();
    --OpeningCount;
}

}  // namespace ZOVExtension::GUI
