/*
 * Translates touch phases into pointer presses, moves and releases on the event system, keyed by
 * fingerId so that several fingers stay apart. A stationary touch sends nothing, and a canceled
 * one is released like one that ended. Forward does this for both the window and the headless
 * bridge.
 */
#include "platform/window/UiPointerBridge.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace platform {

Vector2 UiPointerBridge::WindowToScreen(Vector2 window, int windowWidth, int windowHeight, int screenWidth,
                                        int screenHeight) {
    // A window without area would mean dividing by zero, so the point comes back unchanged.
    // Otherwise a point (200, 100) in a 1280 by 720 window becomes (100, 50) on a 640 by 360
    // screen.
    if (windowWidth <= 0 || windowHeight <= 0) return window;
    return {window.x * static_cast<float>(screenWidth) / static_cast<float>(windowWidth),
            window.y * static_cast<float>(screenHeight) / static_cast<float>(windowHeight)};
}

void UiPointerBridge::Forward(const std::vector<Touch>& touches, EventSystem& events, int windowWidth,
                              int windowHeight) {
    for (const Touch& t : touches) {
        const Vector2 p =
            WindowToScreen(t.position, windowWidth, windowHeight, Screen::width(), Screen::height());
        switch (t.phase) {
            case TouchPhase::Began:
                events.PointerDown(p, t.fingerId);
                break;
            case TouchPhase::Moved:
                events.PointerMove(p, t.fingerId);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                events.PointerUp(p, t.fingerId);
                break;
        }
    }
}

void HeadlessPointerBridge::PollInput() {
    const InputSystem* input = InputSystem::TryGet();
    if (!input || input->touches().empty()) return;
    // Passing Screen's size as the window size makes the scale 1.
    UiPointerBridge::Forward(input->touches(), EventSystem::Get(), Screen::width(), Screen::height());
}

}  // namespace platform
