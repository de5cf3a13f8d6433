/*
 * Turns an attack callback or a direct Shoot call into one bullet: both go through SpawnBullet,
 * which gives BasicBulletVXT::Fire the template, the shooter's parent, a start position and a
 * target.
 */
#include "hostile_bots/police/ShooterPoliceVXT.h"

#include "hostile_bots/police/BasicBulletVXT.h"

ZOV_CONTENT_REGISTRAR(ShooterPoliceVXT) =
    PoliceBotVXT::RegisterFields(
        platform::TypeRegistry::Instance().Component<ShooterPoliceVXT>("ShooterPoliceVXT"))
        .Field("bulletTemplate", &ShooterPoliceVXT::bulletTemplate)
        .Field("shootPoint", &ShooterPoliceVXT::shootPoint);

void ShooterPoliceVXT::OnAttackPlayer(PlayerVXT* player) {
    if (player) SpawnBullet(player->transform()->position() + Vector3(0.0f, kAimHeight, 0.0f));
}

void ShooterPoliceVXT::SpawnBullet(const Vector3& target) {
    const platform::Transform* from = shootPoint.Get();
    // Without a shoot point the bullet starts at the bot's own position.
    BasicBulletVXT::Fire(bulletTemplate, transform()->parent(),
                         from ? from->position() : transform()->position(), target);
}

void ShooterPoliceVXT::Shoot(const Vector3& pos, const std::function<void()>& /*finish*/) {
    SpawnBullet(pos);
}
