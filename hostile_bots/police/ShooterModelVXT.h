#pragma once
// Scenery that shoots: a character model that, asked to Shoot, turns to face the point, plays its attack
// and, at the attack's hit event, fires a harmless bullet there; at the attack's end it turns back to the
// facing it had at start.

#include <functional>
#include <memory>

#include "characters/graphic/CharacterModelVXT.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class ShooterModelVXT : public platform::RegisteredComponent<ShooterModelVXT> {
  public:
    // The shot sound plays at most once in this many seconds of real time.
    static constexpr float kShootSoundDelay = 0.1f;

    platform::Handle<platform::Transform> shootPoint;
    platform::Handle<CharacterModelVXT> model;
    std::shared_ptr<platform::Prefab> bulletTemplate;  // a BasicBulletVXT
    std::shared_ptr<platform::AudioClip> shootSound;
    platform::Quaternion rootQuaternion;  // the facing at start

    // finish (may be empty) runs at the attack's end. Refused, finish dropped, while the model's action runs.
    void Shoot(const platform::Vector3& pos, std::function<void()> finish);
    void SpawnBullet(const platform::Vector3& target);

  protected:
    void Start() override;
};
