#pragma once
// A button that shrinks while it is held and plays the framework's click sound when clicked. Held, its
// scaled transform (the target graphic's for a colour-tint button, else its own) closes `zoomSpeed` of the
// way to `zoomInScale` each frame, and back to 1 once released; the step is per frame, not per second.
// The click sound plays on every click, interactable or not; the click event only when interactable.

#include <functional>
#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"

namespace ZOVExtension::GUI {

class ButtonScale : public platform::RegisteredComponent<ButtonScale, platform::Button>,
                    public platform::IPointerDownHandler,
                    public platform::IPointerUpHandler {
  public:
    bool muteClickSound = false;
    bool isPressed = false;    // a pointer is held down on the button
    float zoomInScale = 0.9f;  // scale while pressed
    float zoomSpeed = 0.5f;    // share of the remaining way covered each frame, [0, 1]
    // Every click of every press-scale button, with the name of the clicked button's object.
    static inline platform::Event<const std::string&> OnClickButtonCallback;
    std::function<void()> OnPointerDownCallback;  // a press on an interactable button

    void OnPointerClick(platform::PointerEventData& e) override;
    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;

  protected:
    void LateUpdate() override;
    void OnDisable() override { isPressed = false; }
};

}  // namespace ZOVExtension::GUI
