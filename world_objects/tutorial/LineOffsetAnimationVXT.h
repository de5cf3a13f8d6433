#pragma once
// Scrolls the texture of the line renderer on its object along the line: speed texture units per second of
// game time.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/render/LineRenderer.h"

class LineOffsetAnimationVXT : public platform::RegisteredComponent<LineOffsetAnimationVXT> {
  public:
    float speed = 0.0f;

  protected:
    void Start() override;
    void Update() override;

  private:
    platform::Handle<platform::LineRenderer> line;
};
