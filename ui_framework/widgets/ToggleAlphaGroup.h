#pragma once
// A developer switch that hides a screen group for clean captures: with U held, 1 hides the group (alpha 0)
// and 2 shows it (alpha 1). Only in developer builds, and only with a keyboard.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/CanvasGroup.h"

class ToggleAlphaGroup : public platform::RegisteredComponent<ToggleAlphaGroup> {
  public:
    platform::Handle<platform::CanvasGroup> canvasGroup;  // the one on this object, found in the first frame

  protected:
    void Start() override;
    void Update() override;
};
