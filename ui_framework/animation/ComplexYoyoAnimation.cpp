#include "ui_framework/animation/ComplexYoyoAnimation.h"

#include "platform/core/Transform.h"

namespace ZOVExtension::Animation {

void ComplexYoyoAnimation::Awake() {
    path = PathFrom(transform()->localPosition());
}

void ComplexYoyoAnimation::Play() {
    // One walk at a time: two would fight over the position.
    Stop();
    const Legs legs =
        reverse ? Legs{timeDo2, timeStay2, timeDo1, timeStay1} : Legs{timeDo1, timeStay1, timeDo2, timeStay2};
    routine = StartCoroutine(IEYoyo(path, legs, false));
}

void ComplexYoyoAnimation::Stop() {
    KillMove();
    routine.Stop();
}

}  // namespace ZOVExtension::Animation
