/*
 * Looks up touch positions in the input system, by finger id or by taking the first touch. Without
 * an input system the result is the zero vector, which a caller cannot tell from a touch at the
 * corner.
 */
#include "framework/extensions/GestureExtension.h"

#include "platform/input/InputSystem.h"

namespace ZOVExtension {

platform::Vector3 GestureExtension::GetFingerPosition(int id) {
    const platform::InputSystem* input = platform::InputSystem::TryGet();
    if (!input) return platform::Vector3::Zero();
    for (const platform::Touch& t : input->touches()) {
        if (t.fingerId == id) return {t.position.x, t.position.y, 0.0f};
    }
    return platform::Vector3::Zero();
}

platform::Vector3 GestureExtension::TouchPosition() {
    const platform::InputSystem* input = platform::InputSystem::TryGet();
    if (!input || input->touchCount() == 0) return platform::Vector3::Zero();
    const platform::Touch& t = input->GetTouch(0);
    return {t.position.x, t.position.y, 0.0f};
}

}  // namespace ZOVExtension
