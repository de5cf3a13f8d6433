/*
 * Keeps a camera pivot on its follow point and turns it toward a chosen angle. Update moves the
 * position only; rotation waits for the caller of UpdateRotation, which eases toward targetAngle,
 * or toward lockAngle while locked. Drags change targetAngle, scaled by the sensitivity setting.
 * Static events link the pivot to the camera controller and to the play flow's requests.
 */
#include "characters/camera/RotatorVXT.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/PlayFlowCamera.h"

ZOV_REGISTER_COMPONENT(RotatorVXT, "RotatorVXT")
    .Field("baseRotateStrength", &RotatorVXT::baseRotateStrength)
    .Field("rotateStrengthRange", &RotatorVXT::rotateStrengthRange)
    .Field("rotateSpeed", &RotatorVXT::rotateSpeed)
    .Field("minAngleX", &RotatorVXT::minAngleX)
    .Field("maxAngleX", &RotatorVXT::maxAngleX)
    .Field("followPoint", &RotatorVXT::followPoint)
    .Field("targetAngle", &RotatorVXT::targetAngle)
    .Field("lockAngle", &RotatorVXT::lockAngle)
    .Field("cftTargetPos", &RotatorVXT::cftTargetPos)
    .Field("rotateStrength", &RotatorVXT::rotateStrength)
    .Field("isTPS", &RotatorVXT::isTPS)
    .Field("isLocked", &RotatorVXT::isLocked);

using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

// fmod keeps the sign, so the remainder lies between -360 and 360 and one turn either way is
// enough: 350 becomes -10, -190 becomes 170, and -180 becomes 180.
float RotatorVXT::NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

void RotatorVXT::Start() {
    Focus(false);
    ResetAngle();
    // The data manager reads the store on every access; without one the stored default (0.5) applies.
    const DataManagerVXT* data = DataManagerVXT::Ins();
    UpdateRotateStrength(data ? data->SensitiveSeting() : 0.5f);
    Own(DataManagerVXT::OnChangeSensitive.Subscribe(
        [this](float percent) { UpdateRotateStrength(percent); }));
    // The play flow sits below this layer; it asks for these through its camera events.
    Own(PlayFlowCamera::OnRefocus.Subscribe([this](bool smooth) { Refocus(smooth); }));
    Own(PlayFlowCamera::OnResetAngle.Subscribe([this] { ResetAngle(); }));
}

void RotatorVXT::Update() {
    if (platform::Transform* point = followPoint.Get()) transform()->SetPosition(point->position());
}

void RotatorVXT::UpdateRotation() {
    // At rotateSpeed 10 a 0.02 s frame covers 0.2 of the remaining turn; frames of 0.1 s or longer
    // land on the angle.
    const float t = platform::Mathf::Clamp01(rotateSpeed * platform::Time::deltaTime());
    transform()->SetRotation(Quaternion::Lerp(transform()->rotation(), Quaternion::Euler(Angle()), t));
}

void RotatorVXT::UpdateInput(Vector2 delta) {
    if (isLocked) return;
    // Dragging up lowers the pitch. From 350 with delta.y 50 and strength 0.2 the result is -10 -
    // 10 = -20; without normalizing, 340 would clamp to maxAngleX.
    targetAngle.x = platform::Mathf::Clamp(NormalizeAngle(targetAngle.x) - delta.y * rotateStrength,
                                           minAngleX, maxAngleX);
    targetAngle.y += delta.x * rotateStrength;
}

void RotatorVXT::UpdateRotateStrength(float percent) {
    // With base 0.2 and range 0.1, settings 0, 0.5 and 1 give 0.1, 0.2 and 0.3.
    rotateStrength = (baseRotateStrength - rotateStrengthRange) + percent * 2.0f * rotateStrengthRange;
}

void RotatorVXT::Lock(const platform::Transform* point) {
    if (!point) return;
    // The angle is copied once, so later turns of the point have no effect. targetAngle stays as
    // it was, and the pivot eases back to it after Unlock unless SyncWithLockAngle ran.
    lockAngle = point->eulerAngles();
    isLocked = true;
}

void RotatorVXT::Unlock() {
    isLocked = false;
    platform::Log::Debug("Unlock");
}

void RotatorVXT::Focus(bool smooth) {
    if (isLocked) return;
    OnFocusCamera.Invoke(transform(), smooth);
}

void RotatorVXT::Refocus(bool smooth) {
    Focus(smooth);
    ResetAngle();
}

void RotatorVXT::ResetAngle() {
    platform::Transform* point = followPoint.Get();
    if (!point) return;
    targetAngle = point->eulerAngles();
    // Setting pivot and target together leaves nothing to smooth while unlocked.
    transform()->SetEulerAngles(targetAngle);
}

void RotatorVXT::Look(const platform::Transform* point) {
    if (!point) return;
    if (!isLocked) transform()->SetRotation(point->rotation());
    // Stored even while locked, so the looked-at angle takes over after Unlock.
    targetAngle = point->eulerAngles();
    platform::Log::Debug(platform::Format("Look {0}: {1}", isLocked, point->gameObject()->name()));
}

void RotatorVXT::SyncWitchCameraAngle() {
    Vector3 angle = targetAngle;
    // The subscriber writes into the copy; with none, targetAngle keeps its value.
    OnReadCameraAngle.Invoke(angle);
    targetAngle = angle;
}

void RotatorVXT::SetAngleX(float angle) {
    // Not clamped here; the next unlocked drag brings it within the limits.
    targetAngle.x = angle;
    Vector3 euler = transform()->eulerAngles();
    euler.x = angle;
    transform()->SetEulerAngles(euler);
}
