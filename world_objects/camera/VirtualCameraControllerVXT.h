#pragma once
// The scene singleton over the virtual-camera rig: the list of virtual cameras of which one is current
// (enabled), what it follows, how far it stays (every camera's framing distance), its field of view (from
// the player's stored setting), whether it is on, and shakes through the current camera's noise. Switching
// cameras makes the brain blend from the old one to the new one over its default blend.
//
// Lifetime: in the persistent first scene for the whole run; it keeps its current camera across world
// loads. Without cameras, or without a noise component on the current camera, the operations that need
// them do nothing.

#include <vector>

#include "framework/common/Singleton.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraCollider.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenHandle.h"

class VirtualCameraControllerVXT : public ZOVExtension::Singleton<VirtualCameraControllerVXT> {
  public:
    // Scene values.
    std::vector<platform::Handle<platform::VirtualCamera>> cameras;
    float minFOV = 0.0f;  // degrees at the field-of-view setting 0
    float maxFOV = 0.0f;  // degrees at the setting 1
    float baseDistance = 0.0f;
    float bigShakeMagnitude = 0.0f;    // noise amplitude gain
    float smallShakeMagnitude = 0.0f;  // noise amplitude gain
    float smallShakeDuration = 0.0f;   // seconds of game time

    // Run-time state.
    platform::Handle<platform::CameraNoise> _channelPerlin;  // the noise of the camera shaken last
    platform::Handle<platform::CameraBrain> mainCamera;
    platform::Handle<platform::VirtualCamera> currentCamera;
    int currentCameraIndex = 0;
    std::vector<platform::Handle<platform::CameraCollider>> colliders;

    // True after ActiveCamera(false).
    bool isDisabled() const { return isDisabled_; }

    void UpdateFovSetting(float percent);
    void SetFOV(float value);
    // switchCam: move to the next camera first (the brain blends to it); then follow and look at target.
    void SetCameraFollow(platform::Transform* target, bool switchCam);
    void SwitchCamera();
    void SetFollowDistance(float distance);
    void ResetBaseViewDistance() { SetFollowDistance(baseDistance); }
    void ActiveCamera(bool active);
    bool IsFollowing(const platform::Transform* target) const;
    // The brain's default blend, seconds (0 without a brain).
    float TimeChangeCamera() const;
    void ToggleCollider(bool value);
    void CameraBigShake(float duration);
    void CameraSmallShake();
    // Brings the last shaken noise back to 0 over 1 s of game time.
    void ResetNoise();

  protected:
    void SetUp() override;
    void Start() override;

  private:
    void Shake(float magnitude, float duration);
    platform::Routine IEResetNoise(float duration);
    platform::VirtualCamera* CameraAt(int index) const;

    bool isDisabled_ = false;
    platform::TweenHandle resetTween_;
};
