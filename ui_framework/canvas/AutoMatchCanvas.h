#pragma once
// Picks the canvas scaler's axis for the screen's shape: a screen wider than the design's reference
// resolution matches height (1), a narrower one width (0), so the design always fits. Set at creation
// and again whenever the screen's size changes (a desktop window can be resized or turned).

#include "platform/content/TypeRegistry.h"

namespace ZOVExtension::GUI {

class AutoMatchCanvas : public platform::RegisteredComponent<AutoMatchCanvas> {
  public:
    float defaultWidth = 720.0f;    // the design's reference width, canvas units
    float defaultHeight = 1280.0f;  // the design's reference height

    // Sets the match of the scaler on this object for the current screen; nothing without a scaler, a
    // reference size or a screen (minimised).
    void Match();

  protected:
    void Awake() override { Match(); }
    void Update() override;

  private:
    int matchedWidth_ = -1;
    int matchedHeight_ = -1;
};

}  // namespace ZOVExtension::GUI
