#pragma once
// A preview point: in its first frame the current camera follows it, without a blend.

#include "platform/content/TypeRegistry.h"

class CameraPreviewPointVXT : public platform::RegisteredComponent<CameraPreviewPointVXT> {
  protected:
    void Start() override;
};
