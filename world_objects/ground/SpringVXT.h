#pragma once
// A spring pad: landing on it, or walking into it (the trigger dispatch's first frame of overlap), asks the
// player for a spring jump of `force`; the player's own limits decide (refused while flying, on a ladder,
// with the mover off or at the jump limit). When the jump happens the pad plays its spring animation; the
// gameplay configuration's spring sound plays in every case. It hides the player's landing effects.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "ui_framework/animation/LoopingAnim.h"
#include "world_objects/ground/IGroundObjectVXT.h"
#include "world_objects/trigger/IPlayerEnterTriggerVXT.h"

class SpringVXT : public platform::RegisteredComponent<SpringVXT>,
                  public IGroundObjectVXT,
                  public IPlayerEnterTriggerVXT {
  public:
    float force = 0.0f;  // the jump's upward speed, units/s
    // The spring animation on the same object, taken in its first frame.
    platform::Handle<ZOVExtension::Animation::SingleAnimation> anim;

    void OnPlayerLanded(PlayerVXT* player) override;
    void OnPlayerStanding(PlayerVXT*) override {}
    bool IsSkipPlayerLanded(PlayerVXT*) override { return true; }
    void OnPlayerEnter(PlayerVXT* player) override { Spring(player); }
    // True when the player jumped.
    bool Spring(PlayerVXT* player);

  protected:
    void Start() override;
};
