/*
 * Pulses a scale with one looping sequence made of two tweens. Play and Stop both kill that
 * sequence before they set the scale, so no running tween can overwrite the value they set.
 */
#include "ui_framework/animation/ScaleAnim.h"

#include "platform/content/TypeRegistry.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::Animation::ScaleAnim, "ScaleAnim")
    .Field("autoPlay", &ZOVExtension::Animation::ScaleAnim::autoPlay)
    .Field("startInEnable", &ZOVExtension::Animation::ScaleAnim::startInEnable)
    .Field("originalScale", &ZOVExtension::Animation::ScaleAnim::originalScale)
    .Field("targetScale", &ZOVExtension::Animation::ScaleAnim::targetScale)
    .Field("time", &ZOVExtension::Animation::ScaleAnim::time)
    .Field("time2", &ZOVExtension::Animation::ScaleAnim::time2);

namespace ZOVExtension::Animation {

using platform::Tween;

void ScaleAnim::Play() {
    // A second Play must not leave the first pulsing out of Stop's reach.
    sequence.Kill();
    platform::Transform* t = transform();
    // A killed sequence leaves the scale wherever it was, so each run sets its own starting point.
    t->SetLocalScale(originalScale);
    sequence = Tween::Sequence();
    // Insert takes a position on the sequence's timeline, and `time` is where the first tween
    // ends. With 0.5 and 0.5, the first covers 0 to 0.5 s and the second 0.5 to 1 s; the loop ends
    // on the scale it began with, so it repeats without a jump.
    sequence.Append(Tween::Scale(t, targetScale, time).SetEase(platform::Ease::InOutSine))
        .Insert(time, Tween::Scale(t, originalScale, time2).SetEase(platform::Ease::InOutSine));
    sequence.SetLoops(-1).SetUpdate(true);
}

void ScaleAnim::Stop() {
    sequence.Kill();
    transform()->SetLocalScale(originalScale);
}

}  // namespace ZOVExtension::Animation
