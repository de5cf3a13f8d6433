/*
 * Ties a game pause to the popup: Close sends UnPause as the hide starts, and isPaused keeps
 * repeated calls from sending a second request.
 */
#include "ui_framework/gui/BasePauseGUI.h"

#include "framework/manager/ZOVEManager.h"

namespace ZOVExtension::GUI {

void BasePauseGUI::Open() {
    BasePopupGUI::Open();
    if (!isPaused) {
        isPaused = true;
        ZOVEManager::Ins()->Pause();
    }
}

void BasePauseGUI::Close() {
    BasePopupGUI::Close();
    if (isPaused) {
        isPaused = false;
        ZOVEManager::Ins()->UnPause();
    }
}

}  // namespace ZOVExtension::GUI
