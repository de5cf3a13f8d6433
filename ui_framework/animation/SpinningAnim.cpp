/*
 * Spins a transform with one endlessly repeated relative rotation tween, held in spin. Awake
 * records the rest rotation that Stop, and through it Play, puts back.
 */
#include "ui_framework/animation/SpinningAnim.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace ZOVExtension::Animation {

using platform::Tween;

void SpinningAnim::Awake() {
    restRotation = transform()->localEulerAngles();
}

void SpinningAnim::Play() {
    // Also resets the rotation, so a repeated Play begins at rest and not at the angle reached.
    Stop();
    // Whole turns end where they began, so the restarting loop shows no jump. spinY with reverseY
    // alone gives (0, -360, 0).
    const platform::Vector3 turn{spinX ? (reverseX ? -360.0f : 360.0f) : 0.0f,
                                 spinY ? (reverseY ? -360.0f : 360.0f) : 0.0f,
                                 spinZ ? (reverseZ ? -360.0f : 360.0f) : 0.0f};
    spin = Tween::RotateLocal(transform(), turn, timeDo, platform::RotateMode::LocalAxisAdd)
               .SetEase(platform::Ease::Linear)
               .SetLoops(-1, platform::LoopType::Restart)
               .SetUpdate(alwayUpdate);
}

void SpinningAnim::Stop() {
    spin.Kill();
    transform()->SetLocalEulerAngles(restRotation);
}

}  // namespace ZOVExtension::Animation
