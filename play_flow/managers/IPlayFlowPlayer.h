#pragma once
// What the play flow (the world loader, the application and gameplay managers) asks of the player
// character. The player lives in a higher layer (characters), so it implements this interface and the
// gameplay manager's `player` field refers to its component; with no player in the scene every player
// step of the play flow is skipped.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "play_flow/datas/VehicleDataVXT.h"

class IPlayFlowPlayer {
  public:
    // The player's IsActivated flag: while false the player neither moves nor reads input. (Named apart
    // from the flag, which the player keeps as a field.)
    virtual bool Activated() const = 0;
    virtual void SetActivated(bool activated) = 0;
    // The character controller's teleport to a world position and rotation.
    virtual void SetControllerPosition(const platform::Vector3& position,
                                       const platform::Quaternion& rotation) = 0;
    // The character controller's Active (true) and Deactive (false).
    virtual void SetControllerActive(bool active) = 0;
    // The player's own SetPosition: placed at the point's position and rotation (a house's start point).
    virtual void SetPosition(const platform::Transform& point) = 0;
    // ResetState after a world load.
    virtual void ResetState() = 0;
    // UpdateData after a restart wiped the store.
    virtual void UpdateData() = 0;
    // The player's worker collector holds a worker (the refresh of the position is refused then). The
    // player's own IsCarryingWorker answers it.
    virtual bool IsCarryingWorker() const { return false; }
    // Subscribes to the player's death event (location, can revive); the token ends the subscription. The
    // player's own OnDie answers it.
    virtual platform::EventToken SubscribeDie(std::function<void(const std::string&, bool)> handler) = 0;
    // The name of the ground the player last stood on; "" when none.
    virtual std::string LastStandingGround() const { return {}; }
    // Puts the vehicle on the player's graphic; none takes the vehicle off (the vehicle developer keys).
    virtual void SetVehicle(const std::shared_ptr<VehicleDataVXT>& /*vehicle*/) {}

  protected:
    ~IPlayFlowPlayer() = default;
};
