#pragma once
// Opens the vehicle offer once per run of the game, after a few minutes of play: game time counted from the
// first entry into play, while a world is played and not loading (pauses stop it), and only when no other
// popup is open; otherwise it waits for the next free frame.
//
// Lifetime: a component of the persistent first scene, so "once" is once for the whole run.

#include "platform/content/TypeRegistry.h"

class JetpackOfferOpenerVXT : public platform::RegisteredComponent<JetpackOfferOpenerVXT> {
  public:
    // Seconds of play before the offer (scene value).
    float playSeconds = 180.0f;

    float Played() const { return played_; }
    bool HasOpened() const { return opened_; }

  protected:
    void Update() override;

  private:
    float played_ = 0.0f;
    bool opened_ = false;
};
