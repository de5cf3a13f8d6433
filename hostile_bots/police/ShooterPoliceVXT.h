#pragma once
// A police bot that also fires a harmless bullet at every hit that lands, aimed 1 unit above the player's
// feet, from its shoot point; the bullets come from the pool and fly under the shooter's parent.

#include <functional>
#include <memory>

#include "hostile_bots/police/PoliceBotVXT.h"
#include "platform/content/Prefab.h"

class ShooterPoliceVXT : public platform::RegisteredComponent<ShooterPoliceVXT, PoliceBotVXT> {
  public:
    // The aim above the player's feet, units.
    static constexpr float kAimHeight = 1.0f;

    std::shared_ptr<platform::Prefab> bulletTemplate;  // a BasicBulletVXT
    platform::Handle<platform::Transform> shootPoint;

    void OnAttackPlayer(PlayerVXT* player) override;
    void SpawnBullet(const Vector3& target);
    // A bullet to pos; finish is not run.
    void Shoot(const Vector3& pos, const std::function<void()>& finish);
};
