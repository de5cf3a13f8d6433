/*
 * Sends the camera controller to this point and times the shot as a coroutine. View alone makes
 * the camera move; IEView adds the blend wait, the event and the hold.
 */
#include "world_objects/camera/CameraViewPointVXT.h"

#include "world_objects/camera/VirtualCameraControllerVXT.h"

ZOV_REGISTER_COMPONENT(CameraViewPointVXT, "CameraViewPointVXT")
    .Field("viewTime", &CameraViewPointVXT::viewTime)
    .Field("viewDistance", &CameraViewPointVXT::viewDistance)
    .Field("smooth", &CameraViewPointVXT::smooth);

void CameraViewPointVXT::View() {
    VirtualCameraControllerVXT* controller = VirtualCameraControllerVXT::Ins();
    if (!controller) return;
    controller->SetFollowDistance(viewDistance);
    controller->SetCameraFollow(transform(), smooth);
}

platform::Routine CameraViewPointVXT::IEView() {
    // A view group may host this routine: the point can be destroyed while it waits.
    const platform::Handle<CameraViewPointVXT> self(this);
    View();
    if (smooth) {
        const VirtualCameraControllerVXT* controller = VirtualCameraControllerVXT::Ins();
        // A point that is not smooth skips this wait, and a missing controller makes it zero
        // seconds.
        co_await platform::WaitForSeconds(controller ? controller->TimeChangeCamera() : 0.0f);
        // OnView and viewTime belong to the point, so they must not be touched once it is gone.
        if (!self) co_return;
    }
    if (OnView.ListenerCount() > 0) OnView.Invoke();
    co_await platform::WaitForSeconds(viewTime);
}
