#pragma once
// Base of every screen. Screens are made from templates by GUIController and live for the whole run.
// Open activates the screen and plays its show animation (OnOpened when it ends); Close runs and clears
// CloseCallback, then plays the hide animation, deactivates the screen and calls OnClosed.
//
// Each screen class names itself for its template path ("GUI/" + ClassName):
//   class SettingGUIVXT : public BasePopupGUI {
//     public:
//       static constexpr std::string_view ClassName = "SettingGUIVXT";
//   };

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Canvas.h"
#include "ui_framework/animation/GUIAnim.h"

namespace ZOVExtension::GUI {

class BaseGUI : public platform::Component {
  public:
    // Runs at the start of the next Close, then is cleared (also when it sets a new one).
    std::function<void()> CloseCallback;
    void OnClose(std::function<void()> callback) { CloseCallback = std::move(callback); }

    platform::Canvas* MainCanvas();
    // The screen's class name (its object is named after it).
    const std::string& GuiName() const { return gameObject()->name(); }

    virtual void SetUp();
    virtual void Open();
    virtual void Close();
    virtual void OnOpened() {}
    virtual void OnClosed();

    // Runs SetUp once, whether or not the screen's object has been activated yet.
    void EnsureSetUp();
    bool IsSetUp() const { return setUp_; }

  protected:
    void Awake() override { EnsureSetUp(); }

    platform::Handle<Animation::GUIAnim> anim;

  private:
    platform::Handle<platform::Canvas> mainCanvas;
    bool setUp_ = false;
};

}  // namespace ZOVExtension::GUI
