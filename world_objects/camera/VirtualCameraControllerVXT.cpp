/*
 * Keeps one virtual camera of a list current and points it at targets, leaving the blend between
 * cameras to the brain. SetUp selects camera 0 and subscribes to the rotator and player events;
 * Start applies the stored field of view and subscribes to the setting and activation events.
 * Following, switching, activating and shaking go through the current camera, whereas field of
 * view and distance are written to the whole list, so a switch does not change them.
 */
#include "world_objects/camera/VirtualCameraControllerVXT.h"

#include <string>

#include "characters/camera/RotatorVXT.h"
#include "characters/player/PlayerVXT.h"
#include "platform/camera/CameraFollow.h"
#include "platform/content/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Camera.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/PlayFlowCamera.h"

ZOV_REGISTER_COMPONENT(VirtualCameraControllerVXT, "VirtualCameraControllerVXT")
    .Field("cameras", &VirtualCameraControllerVXT::cameras)
    .Field("minFOV", &VirtualCameraControllerVXT::minFOV)
    .Field("maxFOV", &VirtualCameraControllerVXT::maxFOV)
    .Field("baseDistance", &VirtualCameraControllerVXT::baseDistance)
    .Field("bigShakeMagnitude", &VirtualCameraControllerVXT::bigShakeMagnitude)
    .Field("smallShakeMagnitude", &VirtualCameraControllerVXT::smallShakeMagnitude)
    .Field("smallShakeDuration", &VirtualCameraControllerVXT::smallShakeDuration);

using platform::CameraNoise;
using platform::Transform;
using platform::VirtualCamera;

void VirtualCameraControllerVXT::SetUp() {
    if (platform::Camera* main = platform::Camera::main())
        mainCamera = main->GetComponent<platform::CameraBrain>();
    colliders.clear();
    for (auto* c : gameObject()->GetComponentsInChildren<platform::CameraCollider>(true))
        colliders.emplace_back(c);
    currentCameraIndex = 0;
    currentCamera = CameraAt(0);
    // The whole list goes off before the current camera goes on, so a scene saved with several
    // enabled still starts with one.
    for (const auto& cam : cameras)
        if (VirtualCamera* c = cam.Get()) c->SetEnabled(false);
    if (VirtualCamera* c = currentCamera.Get()) c->SetEnabled(true);

    // The rotator (a character) cannot see this class; it asks through its static events.
    Own(RotatorVXT::OnFocusCamera.Subscribe([this](Transform* pivot, bool smooth) {
        // Written to the whole list before a possible switch, so the incoming camera already has
        // the base distance.
        ResetBaseViewDistance();
        SetCameraFollow(pivot, smooth);
    }));
    // The angle of the view on screen: the main camera the brain moves (this object's own when there is
    // none), so a pivot handed the view by a rail camera keeps looking where the rail looked.
    Own(RotatorVXT::OnReadCameraAngle.Subscribe([this](platform::Vector3& angle) {
        const platform::CameraBrain* brain = mainCamera.Get();
        angle = (brain ? brain->transform() : transform())->eulerAngles();
    }));
    // Nor can the player, which resets the view distance when it leaves a side-view zone.
    Own(PlayerVXT::OnResetCameraViewDistance.Subscribe([this] { ResetBaseViewDistance(); }));
}

void VirtualCameraControllerVXT::Start() {
    const DataManagerVXT* data = DataManagerVXT::Ins();
    // The data manager reads the store on every access; without one the stored default (0.5) applies.
    const float setting = data ? data->FOVSeting() : 0.5f;
    // With minFOV 40, maxFOV 60 and a setting of 0.5 this gives 50. Nothing clamps the setting, so
    // a value outside 0 to 1 lands outside the two limits.
    SetFOV(minFOV + setting * (maxFOV - minFOV));
    Own(DataManagerVXT::OnChangeFOV.Subscribe([this](float percent) { UpdateFovSetting(percent); }));
    // The world loader sits below this layer; it brings the camera back through its camera event.
    Own(PlayFlowCamera::OnActiveCamera.Subscribe([this](bool active) { ActiveCamera(active); }));
}

VirtualCamera* VirtualCameraControllerVXT::CameraAt(int index) const {
    // This covers an empty list too: index 0 is not below size 0, so SetUp ends without a current
    // camera.
    if (index < 0 || index >= static_cast<int>(cameras.size())) return nullptr;
    return cameras[static_cast<size_t>(index)].Get();
}

void VirtualCameraControllerVXT::UpdateFovSetting(float percent) {
    SetFOV(minFOV + (maxFOV - minFOV) * percent);
}

void VirtualCameraControllerVXT::SetFOV(float value) {
    for (const auto& cam : cameras)
        if (VirtualCamera* c = cam.Get()) c->fieldOfView = value;
}

void VirtualCameraControllerVXT::SetCameraFollow(Transform* target, bool switchCam) {
    // The switch has to come first: with two or more cameras the outgoing one keeps its old
    // target, and the blend starts from the old view.
    if (switchCam) SwitchCamera();
    VirtualCamera* c = currentCamera.Get();
    if (!c) return;
    c->follow = target;
    c->lookAt = target;
}

void VirtualCameraControllerVXT::SwitchCamera() {
    // An empty list would make the modulo below divide by zero.
    if (cameras.empty()) return;
    if (VirtualCamera* c = currentCamera.Get()) c->SetEnabled(false);
    // With three cameras the index runs 0, 1, 2, 0; with one it stays 0, and the same camera is
    // turned off and on again.
    currentCameraIndex = (currentCameraIndex + 1) % static_cast<int>(cameras.size());
    currentCamera = CameraAt(currentCameraIndex);
    if (VirtualCamera* c = currentCamera.Get()) c->SetEnabled(true);
}

void VirtualCameraControllerVXT::SetFollowDistance(float distance) {
    for (const auto& cam : cameras) {
        VirtualCamera* c = cam.Get();
        if (!c) continue;
        if (auto* framing = c->GetComponent<platform::CameraFollow>()) framing->cameraDistance = distance;
    }
}

void VirtualCameraControllerVXT::ActiveCamera(bool active) {
    currentCamera = CameraAt(currentCameraIndex);
    if (VirtualCamera* c = currentCamera.Get()) c->SetEnabled(active);
    // Recorded even when there is no camera to turn on or off, so it tells what was last
    // requested.
    isDisabled_ = !active;
}

bool VirtualCameraControllerVXT::IsFollowing(const Transform* target) const {
    const VirtualCamera* c = currentCamera.Get();
    // A null target does not count as followed, even when the camera follows nothing.
    return c && target && c->follow.Get() == target;
}

float VirtualCameraControllerVXT::TimeChangeCamera() const {
    const platform::CameraBrain* brain = mainCamera.Get();
    return brain ? brain->defaultBlendTime : 0.0f;
}

void VirtualCameraControllerVXT::ToggleCollider(bool value) {
    for (const auto& h : colliders)
        if (platform::CameraCollider* c = h.Get()) c->SetEnabled(value);
}

void VirtualCameraControllerVXT::CameraBigShake(float duration) {
    Shake(bigShakeMagnitude, duration);
}

void VirtualCameraControllerVXT::CameraSmallShake() {
    Shake(smallShakeMagnitude, smallShakeDuration);
}

// Raises the gain in one step and leaves the fade to IEResetNoise. The noise is kept in
// _channelPerlin because the current camera may have changed by the time of the reset, which must
// reach the camera that was shaken.
void VirtualCameraControllerVXT::Shake(float magnitude, float duration) {
    VirtualCamera* c = currentCamera.Get();
    CameraNoise* noise = c ? c->GetComponent<CameraNoise>() : nullptr;
    if (!noise) return;
    // A reset still fading an earlier shake would pull the new gain straight back down.
    resetTween_.Kill();
    _channelPerlin = noise;
    noise->amplitudeGain = magnitude;
    StartCoroutine(IEResetNoise(duration));
}

platform::Routine VirtualCameraControllerVXT::IEResetNoise(float duration) {
    co_await platform::WaitForSeconds(duration);
    ResetNoise();
}

void VirtualCameraControllerVXT::ResetNoise() {
    CameraNoise* noise = _channelPerlin.Get();
    if (!noise) return;
    resetTween_.Kill();
    // The tween's callbacks hold a handle, not the pointer, since the noise may be destroyed
    // during the fade; they then read 0 and write nothing.
    platform::Handle<CameraNoise> h(noise);
    resetTween_ = platform::Tween::To([h] { return h ? h->amplitudeGain : 0.0f; },
                                      [h](float v) {
                                          if (CameraNoise* n = h.Get()) n->amplitudeGain = v;
                                      },
                                      0.0f, 1.0f, noise)
                      .SetLink(noise);
}
