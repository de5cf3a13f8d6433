#pragma once
// What the player's spin attack hits: a rival bot, found on the colliders in the attack's reach. The rival
// bots belong to the economy, above the characters, so the player knows them only through this; the rival
// bot implements it on the object that carries its collider.

namespace platform {
class Transform;
}

class ISpinAttackTarget {
  public:
    // attacker is the player's transform, valid during the call.
    virtual void BeAttacked(platform::Transform* attacker) = 0;

  protected:
    ~ISpinAttackTarget() = default;
};
