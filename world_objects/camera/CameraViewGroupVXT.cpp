#include "world_objects/camera/CameraViewGroupVXT.h"

ZOV_REGISTER_COMPONENT(CameraViewGroupVXT, "CameraViewGroupVXT")
    .Field("viewPoints", &CameraViewGroupVXT::viewPoints);

void CameraViewGroupVXT::View() {
    StartCoroutine(IEView());
}

platform::Routine CameraViewGroupVXT::IEView() {
    viewing_ = true;
    for (const auto& h : viewPoints) {
        CameraViewPointVXT* point = h.Get();
        if (!point) continue;
        // The point's routine runs on this group, so a point hidden mid-shot does not stop the sequence.
        co_await point->IEView();
    }
    viewing_ = false;
}
