/*
 * Builds screens from templates, caches them by name and closes them together. GetGUI in the
 * header asks the cache first and builds on a miss. Entries are handles, so one whose screen was
 * destroyed reads as null and leads to a rebuild.
 */
#include "ui_framework/gui/GUIController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "ui_framework/gui/BasePopupGUI.h"

namespace ZOVExtension::GUI {

BaseGUI* GUIController::Cached(const std::string& guiName) const {
    for (const auto& [name, h] : instantiatedGUIs_)
        if (name == guiName) return h.Get();
    return nullptr;
}

void GUIController::Forget(const std::string& guiName) {
    std::erase_if(instantiatedGUIs_, [&](const auto& e) { return e.first == guiName; });
}

BaseGUI* GUIController::Instantiate(const std::string& path, const std::string& guiName) {
    if (!platform::ScreenTemplates::Has(path)) return nullptr;
    LogInfor("Instantiated GUI: " + guiName);
    platform::GameObject* root = platform::ScreenTemplates::Instantiate(path);
    if (!root) return nullptr;
    root->transform()->SetParent(transform(), false);
    root->SetName(guiName);
    BaseGUI* gui = root->GetComponent<BaseGUI>();
    if (!gui) {
        platform::Destroy(root);
        return nullptr;
    }
    if (platform::Canvas* canvas = gui->MainCanvas()) canvas->worldCamera = mainCamera;
    // A template kept inactive is set up now too, so that closing it before any Open works.
    gui->EnsureSetUp();
    // Cached returns the first match, so a dead entry left in front would hide the new one and
    // cause a rebuild at every lookup.
    Forget(guiName);
    instantiatedGUIs_.emplace_back(guiName, gui);
    return gui;
}

void GUIController::HideAllGUI() {
    // Iterates over a copy: Close can run a CloseCallback that opens a new screen, and growing the
    // vector would invalidate the loop's iterators.
    const auto snapshot = instantiatedGUIs_;
    for (const auto& [name, h] : snapshot)
        if (BaseGUI* gui = h.Get()) gui->Close();
}

// Reads the active flag instead of OpeningCount, which counts calls and can differ from what is
// shown.
bool GUIController::AnyPopupShown() const {
    for (const auto& [name, h] : instantiatedGUIs_)
        if (const BaseGUI* gui = h.Get();
            gui && gui->gameObject()->activeSelf() && dynamic_cast<const BasePopupGUI*>(gui))
            return true;
    return false;
}

void GUIController::LogInfor(const std::string& content) const {
    if (showLog) platform::Log::Info("[GuiController] " + content);
}

void GUIController::LogError(const std::string& content) const {
    platform::Log::Error("[GuiController] " + content);
}

}  // namespace ZOVExtension::GUI
