/*
 * Drives the shared back-and-forth routine from the rest position recorded in Awake. Play and Stop
 * end the current leg and the routine before they move the object, so no old leg competes with the
 * new movement.
 */
#include "ui_framework/animation/YoYoAnimation.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace ZOVExtension::Animation {

void YoYoAnimation::Awake() {
    rest = transform()->localPosition();
}

void YoYoAnimation::Play() {
    KillMove();
    routine.Stop();
    transform()->SetLocalPosition(rest);
    // The path and leg times are fixed here; later changes to distance, axis or pivot wait for the
    // next Play.
    routine = StartCoroutine(IEYoyo(PathFrom(rest), Legs{timeDo1, timeStay1, timeDo2, timeStay2}, restart));
}

void YoYoAnimation::Stop() {
    KillMove();
    routine.Stop();
    // Kept in move so that a Play during the glide can kill it.
    move = platform::Tween::MoveLocal(transform(), rest, timeDo1).SetEase(ease).SetUpdate(alwayUpdate);
}

}  // namespace ZOVExtension::Animation
