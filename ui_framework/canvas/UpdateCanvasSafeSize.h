#pragma once
// Keeps its own panel inside the screen's safe area (the part not covered by notches or rounded corners):
// at creation and every frame, when the safe area has changed, the panel's anchors become the safe area
// over the screen size, so a rotation or a new cut-out is followed on the next frame. A screen with no
// size (a minimised window) is skipped and the panel keeps its anchors.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/math/Rect.h"
#include "platform/ui/RectTransform.h"

namespace ZOVExtension::GUI {

class UpdateCanvasSafeSize : public platform::RegisteredComponent<UpdateCanvasSafeSize> {
  public:
    platform::Handle<platform::RectTransform> Panel;  // its own rectangle, found at creation
    platform::Rect LastSafeArea;                      // screen pixels; all zero until the first refresh

    // Follows the safe area when it differs from LastSafeArea.
    void Refresh();

  protected:
    void Awake() override;
    void Update() override { Refresh(); }
};

}  // namespace ZOVExtension::GUI
