#pragma once
// What every screen template gets when it is built, so that a screen or a button added later needs no
// list to join in:
// - its root canvas, when it has a scaler, an AutoMatchCanvas over the scaler's reference resolution (the
//   design's size), so a narrow or wide window keeps the whole layout on screen;
// - every button becomes a press-scale button (ButtonScale, same fields): it shrinks while held and plays
//   the click sound once per click. Buttons are on the play screen and the popups only.

#include <memory>

#include "platform/content/Prefab.h"

class ScreenKit {
  public:
    // A copy of the template with the above applied; none for none.
    static std::shared_ptr<platform::Prefab> Apply(const std::shared_ptr<platform::Prefab>& screenTemplate);
};
