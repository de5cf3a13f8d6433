#include "ui_framework/animation/ShakingAnim.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace ZOVExtension::Animation {

using platform::Tween;

void ShakingAnim::Awake() {
    rest = transform()->localPosition();
}

void ShakingAnim::Play() {
    // A second Play replaces the first shake; two shakes on one object would never settle at rest.
    shake.Kill();
    shake = Tween::ShakePosition(transform(), timeDo, strength, 10, 90.0f, false, true)
                .SetEase(platform::Ease::Linear)
                .SetLoops(-1);
}

void ShakingAnim::Stop() {
    shake.Kill();
    transform()->SetLocalPosition(rest);
}

}  // namespace ZOVExtension::Animation
