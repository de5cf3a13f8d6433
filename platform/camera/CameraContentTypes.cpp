// Field descriptions of the virtual-camera rig, so scenes, templates and clones carry them.

#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraCollider.h"
#include "platform/camera/CameraDollyTrack.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/content/TypeRegistry.h"

namespace platform {

namespace {

// Runs once, through the initialiser of `registered` below. Each Field call pairs the name used in
// content with a member pointer, so renaming a member in C++ needs only the pointer changed here,
// while changing the quoted name breaks files that use the old one.
bool RegisterCameraTypes() {
    auto& r = TypeRegistry::Instance();
    r.Component<CameraBrain>("CameraBrain")
        .Field("defaultBlendTime", &CameraBrain::defaultBlendTime)
        .Field("defaultBlendEase", &CameraBrain::defaultBlendEase)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
    // Both targets are handles, so cloning a tree that holds the camera and its target points the
    // copy at the copied target; a target outside the tree stays shared.
    r.Component<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt);
    r.Component<CameraFollow>("CameraFollow").Field("cameraDistance", &CameraFollow::cameraDistance);
    r.Component<CameraCollider>("CameraCollider")
        .Field("collideAgainst", &CameraCollider::collideAgainst)
        .Field("cameraRadius", &CameraCollider::cameraRadius)
        .Field("minimumDistance", &CameraCollider::minimumDistance);
    // The noise clock is private state and is not registered; only the profile and the two gains
    // are.
    r.Component<CameraNoise>("CameraNoise")
        .Field("positionAmplitude", &CameraNoise::positionAmplitude)
        .Field("rotationAmplitude", &CameraNoise::rotationAmplitude)
        .Field("frequency", &CameraNoise::frequency)
        .Field("amplitudeGain", &CameraNoise::amplitudeGain)
        .Field("frequencyGain", &CameraNoise::frequencyGain);
    // A list read from content replaces the whole waypoint list, never merging with it.
    r.Component<CameraDollyTrack>("CameraDollyTrack").Field("waypoints", &CameraDollyTrack::waypoints);
    r.Component<CameraTrackedDolly>("CameraTrackedDolly").Field("path", &CameraTrackedDolly::path);
    return true;
}

// Nothing reads this value: its initialiser exists to make the registration run without a call
// from elsewhere.
[[maybe_unused]] const bool registered = RegisterCameraTypes();

}  // namespace

}  // namespace platform
