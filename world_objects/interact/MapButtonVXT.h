#pragma once
// A button in the world that opens lists of togglers (a bridge, gates) and, with autoClose, closes them
// again timeWaitClose seconds of real time after the last one reported open. Unusable from a use until that
// close; one whose togglers never all report stays unusable. With closeWhenPlayerRevive, the player's
// revive closes everything at once and makes it usable.
//
// Lifecycle: from its first frame it listens to the player's revive; the close delay dies with the button.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "world_objects/interact/InteractableObjectVXT.h"
#include "world_objects/toggler/BaseToggler.h"

class MapButtonVXT : public platform::RegisteredComponent<MapButtonVXT, InteractableObjectVXT> {
  public:
    bool autoClose = false;
    float timeWaitClose = 0.0f;  // seconds of real time
    bool closeWhenPlayerRevive = false;
    std::vector<platform::Handle<BaseToggler>> outsideToggles;
    std::vector<platform::Handle<BaseToggler>> insideToggles;

    void Init(bool startState) override;
    void BeInteract(PlayerVXT* player) override;

    void SetState(bool isOn) { interactable = !isOn; }
    // SetState on every toggler, outside ones first.
    void SetObjectState(bool isOpen);
    void TurnOnObjects();
    void FinishTurnOn();
    void OnPlayerRevive();
    int TotalToggle() const { return static_cast<int>(outsideToggles.size() + insideToggles.size()); }

  protected:
    void OnDestroy() override;

  private:
    template <class F>
    void ForEachToggler(F&& f) const;

    platform::TweenHandle closeDelay_;
    platform::EventToken revive_;
    // Counts the reports of the current turn-on; a newer turn-on or a revive starts a new one, so an older
    // turn-on's late reports count for nothing.
    int turnOn_ = 0;
};
