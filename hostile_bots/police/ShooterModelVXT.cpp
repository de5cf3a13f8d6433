/*
 * Plays one shot: a delayed sound, a turn to the target, the attack action with a bullet at its
 * hit event, then a return to the resting rotation. Start has to run before the first Shoot,
 * because it saves the rotation that is restored afterwards. The callbacks hold the model by
 * handle, so one destroyed during the action spawns no bullet.
 */
#include "hostile_bots/police/ShooterModelVXT.h"

#include <utility>

#include "framework/extensions/TransformExtension.h"
#include "hostile_bots/police/BasicBulletVXT.h"
#include "ui_framework/audio/AudioManager.h"

ZOV_REGISTER_COMPONENT(ShooterModelVXT, "ShooterModelVXT")
    .Field("shootPoint", &ShooterModelVXT::shootPoint)
    .Field("model", &ShooterModelVXT::model)
    .Field("bulletTemplate", &ShooterModelVXT::bulletTemplate)
    .Field("shootSound", &ShooterModelVXT::shootSound);

void ShooterModelVXT::Start() {
    rootQuaternion = transform()->rotation();
}

void ShooterModelVXT::Shoot(const platform::Vector3& pos, std::function<void()> finish) {
    if (auto* audio = ZOVExtension::Audio::AudioManager::Ins())
        audio->PlayDelaySFX(shootSound, kShootSoundDelay);
    platform::Transform* t = transform();
    t->SetRotation(ZOVExtension::TransformExtension::GetCharacterLookRotation(t, pos));
    CharacterModelVXT* body = model.Get();
    CharacterAnimatorVXT* animator = body ? body->Animator() : nullptr;
    if (!animator) return;
    platform::Handle<ShooterModelVXT> self(this);
    animator->Action(
        ActionType::Attack, nullptr,
        [self, pos] {
            if (ShooterModelVXT* shooter = self.Get()) shooter->SpawnBullet(pos);
        },
        [self, finish = std::move(finish)] {
            // Called outside the handle test, so the caller is told even if the model was
            // destroyed during the action.
            if (finish) finish();
            if (ShooterModelVXT* shooter = self.Get())
                shooter->transform()->SetRotation(shooter->rootQuaternion);
        });
}

void ShooterModelVXT::SpawnBullet(const platform::Vector3& target) {
    const platform::Transform* from = shootPoint.Get();
    // The bullet becomes a sibling of the model, not its child, so the model's return turn does
    // not swing it off its line.
    BasicBulletVXT::Fire(bulletTemplate, transform()->parent(),
                         from ? from->position() : transform()->position(), target);
}
