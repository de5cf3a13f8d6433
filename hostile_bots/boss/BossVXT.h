#pragma once
// The boss: a police bot that guards, chases and shoves like one, with hit points of its own, a name on the
// play screen's boss bar, a door behind it and a defeat remembered in the store. The player fights it by
// holding the required item near it: while the player is in its trigger area with that item (taken from
// the backpack into the hand when needed), the player's item attack runs every frame, and the item's
// attachments call TakeDamage.
//
// Undefeated: not ready until its view trigger wakes it (Active), which announces the fight. Defeated: it
// lies dead in its idle state for good (never chasing, shoving or announcing), its start trigger hidden;
// the door opens when the defeat's camera sequence ends, and at every later set-up it is open at once.
// A replay restores the hit points and ends the fight on the bar; a boss that goes mid-fight (its world
// left) ends it too.

#include <memory>
#include <string>

#include "hostile_bots/police/PoliceBotVXT.h"
#include "platform/core/Routine.h"
#include "play_flow/datas/BossDataVXT.h"
#include "play_flow/datas/ItemDataVXT.h"
#include "world_objects/camera/CameraViewGroupVXT.h"
#include "world_objects/toggler/TogglerGroup.h"

class BossVXT : public platform::RegisteredComponent<BossVXT, PoliceBotVXT> {
  public:
    // ---- template fields
    int totalHP = 0;                           // hit points at the start of the fight
    std::string nameBoss;                      // announced when the fight starts
    std::shared_ptr<ItemDataVXT> requireItem;  // what the player must hold to attack
    std::shared_ptr<BossDataVXT> data;         // keeps the defeat
    platform::Handle<TogglerGroup> door;
    platform::Handle<CameraViewGroupVXT> dieViewGroup;
    float timeWaitOpenDoor = 0.0f;  // not read
    platform::Handle<platform::GameObject> startTrigger;
    platform::Handle<platform::Transform> AttackPoint;  // not read

    // ---- run-time state
    int currentHP = 0;
    bool CanBeAttack = false;  // not read

    // The fight starts (with the boss's name), ends, and the hit points change (left, total).
    static inline platform::Event<const std::string&> OnStartAttack;
    static inline platform::Event<> OnEndAttack;
    static inline platform::Event<int, int> OnUpdateHP;

    int CurrentHP() const { return currentHP; }
    // Stores the value and raises OnUpdateHP(value, totalHP).
    void SetCurrentHP(int value);

    void Init() override;
    // The police's path to the player, the player's attack, and in developer builds the key B.
    void Calculating() override;
    // The base activation and the fight's announcement; a defeated boss stays down.
    void Active() override;
    void InitState() { SetCurrentHP(totalHP); }
    // While awake and not defeated, a player in the area holding the required item attacks it.
    void PlayerAttack();
    // One hit point off; the last one defeats it. Nothing once it is at 0 or defeated.
    void TakeDamage();
    // The defeat (not the base's death by health).
    using PoliceBotVXT::Die;
    void Die();
    // Full hit points; the fight ends on the bar.
    void OnReplay();
    // The stored defeat (or this session's, without a record).
    bool IsDefeated() const;
    AnimationState GetAnimationState() const override;

  protected:
    void OnDestroy() override;

  private:
    // Idle, inactive, standing, lying dead.
    void StayDown();
    void EndAttack();
    platform::Routine IEOpenDoorAfterView();

    bool defeated_ = false;
    bool fighting_ = false;  // announced and not yet ended
};
