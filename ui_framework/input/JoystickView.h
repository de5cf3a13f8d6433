#pragma once
// Shows the on-screen joystick through the UI model: a base image placed where the joystick sits in its
// touch area and a handle image offset by the joystick's input times its range, both hidden while the
// joystick is not visible. Pure presentation: it reads the joystick in the late step and never changes it.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/input/OnScreenJoystick.h"

namespace ZOVExtension::GUI {

class JoystickView : public platform::RegisteredComponent<JoystickView> {
  public:
    platform::Handle<OnScreenJoystick> joystick;
    platform::Handle<platform::RectTransform> baseNode;
    platform::Handle<platform::RectTransform> handleNode;

    // Base and handle nodes under `touchArea` (a UI node), neither catching touches, and the view on it.
    static JoystickView* Build(platform::GameObject* touchArea, OnScreenJoystick* joystick);
    void Refresh();

  protected:
    void LateUpdate() override { Refresh(); }
};

}  // namespace ZOVExtension::GUI
