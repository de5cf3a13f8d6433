/*
 * Follows one finger from its press and raises OnChangeInput with the pixels it has moved.
 * OnPointerDown picks the finger and its starting point, and Update compares positions for as long
 * as isTouched is set. Everything that ends a drag does so by clearing that flag, so a new press
 * is needed to go on.
 */
#include "screens/widgets/UITouchPanelVXT.h"

#include <functional>
#include <string>
#include <utility>

#include "characters/player/PlayerVXT.h"
#include "framework/extensions/GestureExtension.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(UITouchPanelVXT, "UITouchPanelVXT");

namespace {
// The player sits below the screens and cannot see this panel: the panel tells it, at start-up, how to
// subscribe to its drags.
[[maybe_unused]] const bool kPlayerDragSourceInstalled =
    (PlayerVXT::SetCameraDragSource([](std::function<void(platform::Vector2)> handler) {
         return UITouchPanelVXT::OnChangeInput.Subscribe(std::move(handler));
     }),
     true);
}  // namespace

using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;
using platform::Vector3;

namespace {

// Null when no current touch has this ID, which Update takes as the end of the drag.
const Touch* FindTouch(int fingerId) {
    for (const Touch& t : platform::InputSystem::Get().touches())
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

}  // namespace

void UITouchPanelVXT::Awake() {
    platform::InputSystem& input = platform::InputSystem::Get();
    Own(input.focusChanged.Subscribe([this](bool) { OnEndInput(); }));
    Own(input.pauseChanged.Subscribe([this](bool) { OnEndInput(); }));
}

void UITouchPanelVXT::OnPointerDown(platform::PointerEventData& e) {
    // A drag ended by an earlier disable must not end this one.
    endDelay_.Kill();
    resetTouch = true;
    isTouched = true;
    for (const Touch& t : platform::InputSystem::Get().touches()) {
        // Passes over fingers that were already down and those that began more than 20 pixels from
        // the press; exactly 20 still counts. If several fit, the last in the list is tracked.
        if (t.phase != TouchPhase::Began || Vector2::Distance(t.position, e.position) > kPressRadius)
            continue;
        touchedFingerID = t.fingerId;
        platform::Log::Debug("Touched id: " + std::to_string(touchedFingerID));
    }
    lastTouchPosition = ZOVExtension::GestureExtension::GetFingerPosition(touchedFingerID);
}

void UITouchPanelVXT::OnPointerUp(platform::PointerEventData& /*e*/) {
    isTouched = false;
}

void UITouchPanelVXT::OnEndInput() {
    isTouched = false;
}

Vector3 UITouchPanelVXT::GetTouchedPos() const {
    return ZOVExtension::GestureExtension::GetFingerPosition(touchedFingerID);
}

void UITouchPanelVXT::Update() {
    if (!isTouched) return;
    const Touch* touch = FindTouch(touchedFingerID);
    if (!touch || touch->phase == TouchPhase::Canceled) {
        OnEndInput();
        return;
    }
    const Vector3 p{touch->position.x, touch->position.y, 0.0f};
    const Vector3 last = lastTouchPosition;
    // A resting finger raises nothing and leaves resetTouch set, so what gets swallowed is a real
    // movement, however long the finger rests first.
    if ((p - last).SqrMagnitude() <= 0.0f) return;
    // Stored before the resetTouch check, so the swallowed movement still shifts the starting
    // point: pressed at x 100, then moved to 104 and 109, the finger's first 4 pixels are dropped
    // and the drag raised is 5.
    lastTouchPosition = p;
    if (resetTouch) {
        resetTouch = false;
        return;
    }
    OnChangeInput.Invoke({p.x - last.x, p.y - last.y});
}

void UITouchPanelVXT::OnDisable() {
    // The delayed call looks the panel up through a handle instead of keeping a raw pointer, and
    // does nothing if the panel no longer exists when the delay is over.
    platform::Handle<UITouchPanelVXT> self(this);
    endDelay_ = platform::Tween::DelayedCall(
                    kDisableDelay,
                    [self] {
                        if (UITouchPanelVXT* panel = self.Get()) panel->OnEndInput();
                    },
                    true)
                    .SetLink(this);
}
