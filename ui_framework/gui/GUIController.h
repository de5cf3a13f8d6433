#pragma once
// Finds screens by class name: builds a screen from its template ("GUI/" + sub-path + class name) on first
// use, under the controller's persistent object, caches it for the run, and opens or closes it by type.
// A screen without a template gives none (with an error line each time); callers check.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/common/AutoInstantiateSingletonZOV.h"
#include "framework/common/GUISubPathAttribute.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ScreenTemplates.h"
#include "ui_framework/gui/BaseGUI.h"

namespace ZOVExtension::GUI {

class GUIController : public AutoInstantiateSingletonZOV<GUIController> {
  public:
    static constexpr std::string_view ClassName = "GUIController";

    bool showLog = false;
    platform::Handle<platform::Camera> mainCamera;
    std::string resourcePath = "GUI/";

    template <class T>
    T* Open() {
        T* gui = GetGUI<T>();
        if (gui) gui->Open();
        return gui;
    }
    template <class T>
    T* Close() {
        T* gui = GetGUI<T>();
        if (gui) gui->Close();
        return gui;
    }
    template <class T>
    T* GetGUI() {
        return GetGUI<T>(GetSubPath<T>(), std::string(T::ClassName));
    }
    template <class T>
    T* GetGUI(const std::string& subPath, const std::string& guiName) {
        if (BaseGUI* cached = Cached(guiName))
            if (T* typed = dynamic_cast<T*>(cached)) return typed;
        BaseGUI* made = Instantiate(resourcePath + subPath + guiName, guiName);
        T* typed = dynamic_cast<T*>(made);
        if (made && !typed) {
            // The template's root carries another screen class: treat it as a missing template.
            platform::Destroy(made->gameObject());
            Forget(guiName);
        }
        if (!typed)
            LogError("Cant find " + guiName + ". Please check path and prefab name to instantiate this GUI.");
        return typed;
    }
    // A screen class may declare `static inline const GUISubPathAttribute GUISubPath{"Sub/"};`.
    template <class T>
    static std::string GetSubPath() {
        if constexpr (requires { T::GUISubPath.Path; })
            return T::GUISubPath.Path;
        else
            return {};
    }

    // Closes every cached screen, in cache order.
    void HideAllGUI();
    // Some popup (a BasePopupGUI) is shown now, opening or closing included.
    bool AnyPopupShown() const;
    void LogInfor(const std::string& content) const;
    void LogError(const std::string& content) const;

    // The cache, in the order screens were made.
    const std::vector<std::pair<std::string, platform::Handle<BaseGUI>>>& instantiatedGUIs() const {
        return instantiatedGUIs_;
    }

  private:
    BaseGUI* Cached(const std::string& guiName) const;
    void Forget(const std::string& guiName);
    // Builds the template; null when there is none or its root has no screen component.
    BaseGUI* Instantiate(const std::string& path, const std::string& guiName);

    std::vector<std::pair<std::string, platform::Handle<BaseGUI>>> instantiatedGUIs_;
};

}  // namespace ZOVExtension::GUI
