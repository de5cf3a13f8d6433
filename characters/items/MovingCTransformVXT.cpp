/*
 * Animates an item through three tween slots, one each for moving, scaling and rotating. A method
 * that starts a tween kills the one in its slot first, so old and new do not fight over the same
 * transform, while tweens of different slots may overlap. Moves and rotations act on the own
 * transform, scales on the graphic. Moves and jumps finish through the step that EndMove builds.
 */
#include "characters/items/MovingCTransformVXT.h"

#include <utility>

#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(MovingCTransformVXT, "MovingCTransformVXT")
    .Field("graphic", &MovingCTransformVXT::graphic)
    .Field("timeScaleUp", &MovingCTransformVXT::timeScaleUp);

using platform::Ease;
using platform::Transform;
using platform::Tween;
using platform::Vector3;

Transform* MovingCTransformVXT::Graphic() const {
    Transform* g = graphic.Get();
    return g ? g : transform();
}

void MovingCTransformVXT::ImpressScale() {
    scaleTween.Kill();
    Transform* g = Graphic();
    scaleTween = Tween::Scale(g, 1.2f, 0.1f).SetEase(Ease::InOutSine).SetLink(this).OnComplete([this] {
        // The return leg is stored in the same slot, so a later kill reaches it too.
        scaleTween = Tween::Scale(Graphic(), 1.0f, 0.2f).SetEase(Ease::InOutSine).SetLink(this);
    });
}

void MovingCTransformVXT::ScaleUp() {
    scaleTween.Kill();
    Transform* g = Graphic();
    // Zero is written at once, since the tween starts from the scale it finds.
    g->SetLocalScale(Vector3::Zero());
    scaleTween = Tween::Scale(g, 1.0f, 0.5f).SetLink(this);
}

void MovingCTransformVXT::Scale(float s, float time, std::function<void()> finish) {
    scaleTween.Kill();
    scaleTween = Tween::Scale(Graphic(), s, time).SetLink(this).OnComplete(std::move(finish));
}

void MovingCTransformVXT::ResetGraphicScale() {
    Graphic()->SetLocalScale(Vector3::One());
}

// The callback is moved into the closure because it must outlive this call. The closure keeps a
// plain this, which is why the tweens are linked to the component.
std::function<void()> MovingCTransformVXT::EndMove(std::function<void()> finish, bool pulse) {
    return [this, finish = std::move(finish), pulse] {
        // The callback runs first, so a scale tween it starts on this component is replaced when
        // the pulse follows.
        if (finish) finish();
        if (pulse) ImpressScale();
    };
}

void MovingCTransformVXT::WorldMove(const Vector3& target, float time, std::function<void()> finish) {
    movingTween.Kill();
    movingTween = Tween::Move(transform(), target, time)
                      .SetEase(Ease::Linear)
                      .SetLink(this)
                      .OnComplete(EndMove(std::move(finish), true));
}

void MovingCTransformVXT::LocalMove(const Vector3& target, float time, std::function<void()> finish) {
    movingTween.Kill();
    movingTween = Tween::MoveLocal(transform(), target, time)
                      .SetEase(Ease::Linear)
                      .SetLink(this)
                      .OnComplete(EndMove(std::move(finish), true));
}

void MovingCTransformVXT::SetPosition(const Vector3& p) {
    // A move still running would write its own position over this one.
    movingTween.Kill();
    transform()->SetPosition(p);
}

void MovingCTransformVXT::SetLocalPosition(const Vector3& p) {
    movingTween.Kill();
    transform()->SetLocalPosition(p);
}

void MovingCTransformVXT::WorldRotate(const Vector3& angles, float time) {
    rotateTween.Kill();
    rotateTween = Tween::Rotate(transform(), angles, time).SetEase(Ease::Linear).SetLink(this);
}

void MovingCTransformVXT::LocalRotate(const Vector3& angles, float time) {
    rotateTween.Kill();
    rotateTween = Tween::RotateLocal(transform(), angles, time).SetEase(Ease::Linear).SetLink(this);
}

void MovingCTransformVXT::LocalJump(const Vector3& target, float time, float force,
                                    std::function<void()> finish) {
    movingTween.Kill();
    movingTween = Tween::JumpLocal(transform(), target, force, 1, time)
                      .SetEase(Ease::Linear)
                      .SetLink(this)
                      .OnComplete(EndMove(std::move(finish), true));
}

void MovingCTransformVXT::Jump(const Vector3& target, float time, float force, std::function<void()> finish) {
    movingTween.Kill();
    scaleTween.Kill();
    // Each scale leg gets half the flight, so the swell peaks midway: a 0.6 s jump reaches 1.2 at
    // 0.3 s and is back at 1 by 0.6 s.
    const float half = time * 0.5f;
    scaleTween =
        Tween::Scale(Graphic(), 1.2f, half).SetEase(Ease::InOutSine).SetLink(this).OnComplete([this, half] {
            scaleTween = Tween::Scale(Graphic(), 1.0f, half).SetEase(Ease::InOutSine).SetLink(this);
        });
    // No pulse at the end, because the swell already owns the scale slot and a pulse would kill
    // it.
    movingTween = Tween::Jump(transform(), target, force, 1, time)
                      .SetEase(Ease::Linear)
                      .SetLink(this)
                      .OnComplete(EndMove(std::move(finish), false));
}

void MovingCTransformVXT::OnDestroy() {
    movingTween.Kill();
    scaleTween.Kill();
    rotateTween.Kill();
}
