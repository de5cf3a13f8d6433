#pragma once
// A house's barrier: while locked it keeps thieves out. The lock counts down on game time (so a pause
// stops it); locking again while it runs adds the time. A player who watches the house's number of
// rewarded ads at its unlock button breaks it at once.
//
// Lockers: the lock plate (base time), the add-time point (minutes for an ad), a rival bot relocking its
// own barrier, the bot-house fill (RandLock) and the world manager sending a bot out to steal.

#include <vector>

#include "platform/content/InterfaceRef.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "ui_framework/follower/IWorldButtonPoint.h"
#include "world_objects/toggler/TogglerGroup.h"

class HouseLockerVXT : public platform::RegisteredComponent<HouseLockerVXT> {
  public:
    static constexpr float kMinRandLockTime = 15.0f;

    // Scene fields.
    float baseLockTime = 60.0f;              // seconds
    platform::Handle<TogglerGroup> toggler;  // the barrier's objects: shown while locked
    // The watch-ads point that breaks the barrier (a screens point, reached through IWorldButtonPoint).
    platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint> unlockButton;
    platform::Handle<platform::Transform> movePoint;  // where a bot stands to relock
    // The barrier's walls, up with the laser while it is locked: they stop every character that does not own
    // the house. The player is the one character the collision world moves, so in the player's own house
    // they are off and the laser is only for show; rival bots walk the navigation mesh and keep to their
    // own rules (a thief goes in only while the player's barrier is open).
    std::vector<platform::Handle<platform::Collider>> walls;

    // Run-time state.
    float timeLock = 0.0f;        // seconds left
    float lastUnlockTime = 0.0f;  // game time of the last unlock by ads; 0 until then

    platform::Event<float> OnUpdateTime;  // seconds left, each counted frame
    platform::Event<bool> OnUpdateState;  // locked

    bool IsLocked() const { return isLocked_; }
    ZOVExtension::GUI::IWorldButtonPoint* UnlockButton() const;

    // Starts a countdown of `time` seconds, or adds `time` to the one running.
    void Lock(float time);
    void Lock() { Lock(baseLockTime); }
    // A lock of a random time from 15 s to baseLockTime.
    void RandLock();
    // Broken by ads: open at once, no time left, lastUnlockTime = now.
    void Unlock();
    void ClickUnlock() { Unlock(); }
    void SetLock(bool isLocked);
    // The house became the player's (the player passes its walls) or a rival's or empty (they stop it).
    void SetOwnedByPlayer(bool owned);
    bool OwnedByPlayer() const { return ownedByPlayer_; }

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    platform::Routine IECountDown();
    bool CountingDown() const { return countDown_.IsRunning(); }

    bool isLocked_ = false;
    bool ownedByPlayer_ = false;
    platform::RoutineHandle countDown_;
};
