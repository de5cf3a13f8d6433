#pragma once
// A stand-on ad point: its button carries a ring that fills while the player stands in the area, and the
// owner's end step runs when it is full (so standing 1 s takes the place of a tap). The owner starts the
// ring when the player enters and stops it when the player leaves.
//
// The ring runs only on the button this point shows now. One asked for while no button is shown (the
// owner's enter handler ran before the point's) waits and starts on the next button; one filling when its
// button is recycled dies with it, end step included.

#include <functional>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "screens/world_buttons/TextButtonVXT.h"
#include "screens/world_buttons/WorldButtonPointVXT.h"

class CountDownButton
    : public platform::RegisteredComponent<CountDownButton, WorldButtonPointVXT<TextButtonVXT>> {
  public:
    // The last button spawned; rings go to it only while it is still this point's.
    platform::Handle<TextButtonVXT> followerMain;

    void FillAdsCountDown(std::function<void()> end) override;
    void StopAdsCountDown() override;
    // A ring is waiting for the next button.
    bool HasPendingRing() const { return hasPendingRing_; }

  protected:
    void OnSpawnFollower(TextButtonVXT* follower) override;

  private:
    TextButtonVXT* ShownFollowerMain() const;

    std::function<void()> pendingEnd_;
    bool hasPendingRing_ = false;
};
