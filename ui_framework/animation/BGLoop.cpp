/*
 * Starts one endless scroll tween; without a UI rectangle it does nothing.
 */
#include "ui_framework/animation/BGLoop.h"

#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace ZOVExtension::Animation {

using platform::Tween;

void BGLoop::Start() {
    platform::RectTransform* rect = GetComponent<platform::RectTransform>();
    if (!rect) return;  // only UI rectangles scroll
    // The height is read once: a rectangle 800 high heads for (0, -800), even if it is resized
    // later.
    scroll = Tween::AnchorPos(rect, platform::Vector2(0.0f, -rect->rect().height), timeMove)
                 .SetEase(platform::Ease::Linear)
                 .SetLoops(-1, platform::LoopType::Restart)
                 .SetUpdate(true);
}

}  // namespace ZOVExtension::Animation
