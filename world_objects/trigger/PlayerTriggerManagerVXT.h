#pragma once
// The player trigger dispatch, on the player's object. Once a frame (from the player's step) it overlaps a
// capsule around the player with the world's colliders and tells each overlapped scene object, through
// its stay, enter and exit components, that the player stays in it, has just entered it, or has just left
// it; on the way it lists the interactable objects it touches.
//
// Enter and exit are decided per scene object, by instance id: moving from one collider of an object to
// another of the same object raises neither. In a frame the order is, per overlapped collider, its
// object's stay handlers, then (first frame only) its enter handlers; the exits of objects left come after
// every stay and enter of the frame. An object whose collider is disabled or that is deactivated gets its
// exit in the next check; one that is destroyed (or is being destroyed, this frame) gets none.
//
// Handlers may change the world (activate, deactivate or destroy objects, add components): the overlap
// results are re-checked before each call, and every handler runs inside its own guard.

#include <vector>

#include "characters/player/IPlayerTriggerCheck.h"
#include "characters/player/PlayerVXT.h"
#include "platform/content/InterfaceRef.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/physics/CharacterController.h"
#include "world_objects/interact/InteractableObjectVXT.h"
#include "world_objects/trigger/IPlayerExitTriggerVXT.h"

// One exit component gathered by a check, to be called when its object is left.
struct PlayerExitData {
    platform::InterfaceRef<IPlayerExitTriggerVXT> Trigger;
    platform::InstanceId ID = 0;                        // its scene object's instance id
    platform::Handle<platform::GameObject> AttachMain;  // its scene object; none once destroyed
};

class PlayerTriggerManagerVXT : public platform::RegisteredComponent<PlayerTriggerManagerVXT>,
                                public IPlayerTriggerCheck {
  public:
    platform::Handle<PlayerVXT> player;
    // Its centre, height and radius shape the overlap.
    platform::Handle<platform::CharacterController> controller;
    std::vector<platform::Handle<InteractableObjectVXT>> interactableObjects;
    // One entry per overlapped enabled collider of the last check.
    std::vector<platform::InstanceId> stayingIds;
    std::vector<PlayerExitData> stayingExits;

    void Check() override;
    // The colliders the player's capsule overlaps: from one radius below the controller's centre to its
    // height plus one radius above it, every layer but ignore-raycast, triggers by the physics setting.
    std::vector<platform::Collider*> Overlapse() const;
    // The same into a list of the caller's (emptied first).
    void Overlapse(std::vector<platform::Collider*>& out) const;
    bool IsStaying(platform::InstanceId id) const;
    bool HasInteractableObject() const { return !interactableObjects.empty(); }
    // The first listed interactable whose `interactable` flag is set; none when there is none.
    InteractableObjectVXT* GetInteractableObject() const;

  private:
    static bool Contains(const std::vector<platform::InstanceId>& ids, platform::InstanceId id);
    void Dispatch(platform::Collider* collider, PlayerVXT* p, bool playerEnabled);

    // The lists being built by a check; swapped with the staying lists at its end, so a steady frame reuses
    // their storage.
    std::vector<platform::InstanceId> newIds_;
    std::vector<PlayerExitData> newExits_;
};
