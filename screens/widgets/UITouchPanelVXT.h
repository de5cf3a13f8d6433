#pragma once
// The camera-drag area of the play screen: a press on it picks the finger that began there, and every
// frame that finger moves, OnChangeInput carries the movement in screen pixels (y up). The first movement
// after a press is swallowed, so a press never turns the camera by itself.
//
// The drag ends on pointer up, when the application loses or gains focus or is paused or resumed, 0.1 s of
// real time after the panel is disabled, and as soon as the tracked finger is gone or canceled: a lost
// finger never turns into one jump of input toward another touch or the screen's corner.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/EventHandlers.h"

class UITouchPanelVXT : public platform::RegisteredComponent<UITouchPanelVXT>,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler {
  public:
    // The drag of this frame, screen pixels.
    static inline platform::Event<platform::Vector2> OnChangeInput;

    bool isTouched = false;
    platform::Vector3 lastTouchPosition;  // screen pixels, z 0
    bool resetTouch = false;
    int touchedFingerID = 0;

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnEndInput();
    // The tracked finger's screen position (z 0); zero when it is gone.
    platform::Vector3 GetTouchedPos() const;

    // A press's finger must begin within this many pixels of the press.
    static constexpr float kPressRadius = 20.0f;
    // Real seconds after the panel is disabled before its drag ends.
    static constexpr float kDisableDelay = 0.1f;

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    platform::TweenHandle endDelay_;
};
