#pragma once
// The jump counter: the jumps left while the double jump is on, and a reload ring that empties over
// reloadTime seconds of game time after every jump.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class JumpUIVXT : public platform::RegisteredComponent<JumpUIVXT> {
  public:
    platform::Handle<platform::Text> jumpText;
    platform::Handle<platform::Image> reloadImage;  // a radial fill
    float reloadTime = 0.5f;
    bool isReloading = false;

    // "x" + the jumps left (the player's maxJumpCount - jumpCount); shown only while maxJumpCount > 1.
    void OnChangeJumpCount(int jumpCount);
    void OnJump() { Reload(); }
    // Fill 1, shown, then emptied linearly over reloadTime; hidden at the end. A jump during a reload
    // starts it over.
    void Reload();

  protected:
    void Start() override;

  private:
    platform::TweenHandle reloadTween_;
};
