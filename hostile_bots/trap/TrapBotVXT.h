#pragma once
// A trap bot waits at its post with a warning sign; an unprotected player coming into its area is chased
// and, after TimeExplode (or as soon as the player turns shielded or invisible), the bot goes off. It reacts
// whether or not it has been activated (activation only governs its voice); its health's death does not
// change its state. A replay brings it back to its post, waiting, with the warning shown.
//
// States: idle (BomberIdleVXT, warning shown) -> chase (BomberChaseStateVXT, warning hidden) -> gone off
// (the object inactive) -> idle on the next replay.

#include "hostile_bots/BotVXT.h"

class TrapBotVXT : public BotVXT<TrapBotVXT> {
  public:
    // ---- template fields
    bool hideWarning = false;  // never show the warning
    platform::Handle<platform::Transform> waitPoint;
    platform::Handle<platform::GameObject> Warning;
    float TimeExplode = 0.0f;  // seconds of chase before it goes off

    template <class Builder>
    static Builder RegisterFields(Builder builder) {
        BotVXT::RegisterFields(builder)
            .Field("hideWarning", &TrapBotVXT::hideWarning)
            .Field("waitPoint", &TrapBotVXT::waitPoint)
            .Field("Warning", &TrapBotVXT::Warning)
            .Field("TimeExplode", &TrapBotVXT::TimeExplode);
        return builder;
    }

    void Init() override;
    void Calculating() override {}
    // The chased player within reach.
    virtual void Kill(PlayerVXT* player) = 0;
    // The chase's end: the time is up or the player turned protected.
    virtual void ReachPationLimit() = 0;

    // Back at the post, active, waiting.
    void Revive();
    // The warning is shown exactly when active and not hideWarning.
    void ToggleWarning(bool active);
};
