/*
 * Picks one of two material sets from a flag that has to be raised again each frame.
 */
#include "world_objects/camera/CameraBlockObjectVXT.h"

ZOV_REGISTER_COMPONENT(CameraBlockObjectVXT, "CameraBlockObjectVXT")
    .Field("_renderer", &CameraBlockObjectVXT::_renderer)
    .Field("defaultMaterials", &CameraBlockObjectVXT::defaultMaterials)
    .Field("transparentMaterials", &CameraBlockObjectVXT::transparentMaterials);

void CameraBlockObjectVXT::ChangeRenderType(bool isTransparent) {
    if (platform::Renderer* r = _renderer.Get())
        r->SetSharedMaterials(isTransparent ? transparentMaterials : defaultMaterials);
}

void CameraBlockObjectVXT::LateUpdate() {
    if (IsBlocking != lastState) ChangeRenderType(IsBlocking);
    lastState = IsBlocking;
    // Cleared only after lastState has copied it, so a frame without a new mark reads as
    // unblocked.
    IsBlocking = false;
}
