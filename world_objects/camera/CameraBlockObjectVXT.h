#pragma once
// Scenery that turns see-through while it stands between the camera and the player: marked by the camera's
// sweep (CameraBlockRaycasterVXT) during the frame's steps, it swaps its renderer to transparentMaterials in
// that frame's late step and back to defaultMaterials in the first late step it is not marked. Materials
// change only on a change of state.

#include <memory>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

class CameraBlockObjectVXT : public platform::RegisteredComponent<CameraBlockObjectVXT> {
  public:
    platform::Handle<platform::Renderer> _renderer;
    std::vector<std::shared_ptr<platform::Material>> defaultMaterials;
    std::vector<std::shared_ptr<platform::Material>> transparentMaterials;
    bool lastState = false;
    // Set by the camera's sweep this frame; cleared in the late step.
    bool IsBlocking = false;

    void ChangeRenderType(bool isTransparent);

  protected:
    void Start() override { ChangeRenderType(false); }
    void LateUpdate() override;
};
