/*
 * Takes a bullet from the pool, tweens it to a target at constant speed and gives it back after a
 * delay. Fire places the bullet and calls Move; the tween's completion, or Move itself when the
 * speed is unusable, calls Arrive, which starts the recycling wait. The tween and wait handles are
 * kept so that a bullet sent again can cancel what its last flight left behind.
 */
#include "hostile_bots/police/BasicBulletVXT.h"

#include <cmath>

#include "framework/pool/PoolObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

ZOV_CONTENT_REGISTRAR(BasicBulletVXT) =
    ZOVExtension::RecyclableObject::RegisterFields(
        platform::TypeRegistry::Instance().Component<BasicBulletVXT>("BasicBulletVXT"))
        .Field("speed", &BasicBulletVXT::speed)
        .Field("timeRecyle", &BasicBulletVXT::timeRecyle);

void BasicBulletVXT::Move(const platform::Vector3& target) {
    move_.Kill();
    // A wait left from an earlier arrival would otherwise recycle the bullet in the middle of its
    // new flight.
    StopCoroutine(wait_);
    flying_ = true;
    // Zero, negative, NaN and infinite speeds give no usable flight time, so the bullet is put on
    // the target and still takes the normal arrival path.
    if (!(speed > 0.0f) || !std::isfinite(speed)) {
        transform()->SetPosition(target);
        Arrive();
        return;
    }
    // The tween is speed-based, so its last argument is a rate and not a duration: 20 units at
    // speed 10 take 2 seconds.
    platform::Handle<BasicBulletVXT> self(this);
    // Tied to the bullet's transform: destroyed in flight, the move ends silently with it.
    move_ = platform::Tween::Move(transform(), target, speed)
                .SetSpeedBased()
                .SetEase(platform::Ease::Linear)
                .OnComplete([self] {
                    if (BasicBulletVXT* bullet = self.Get()) bullet->Arrive();
                });
}

void BasicBulletVXT::Arrive() {
    flying_ = false;
    wait_ = StartCoroutine(IERecycle());
}

platform::Routine BasicBulletVXT::IERecycle() {
    co_await platform::WaitForSeconds(timeRecyle);
    Recycle();
}

void BasicBulletVXT::OnRecycled() {
    RecyclableObject::OnRecycled();
    move_.Kill();
    flying_ = false;
}

BasicBulletVXT* BasicBulletVXT::Fire(const std::shared_ptr<platform::Prefab>& templ,
                                     platform::Handle<platform::Transform> parent,
                                     const platform::Vector3& from, const platform::Vector3& target) {
    ZOVExtension::PoolObjects* pool = ZOVExtension::PoolObjects::Ins();
    ZOVExtension::RecyclableObject* spawned =
        pool ? pool->Spawn<ZOVExtension::RecyclableObject>(templ, parent) : nullptr;
    if (!spawned) return nullptr;
    auto* bullet = dynamic_cast<BasicBulletVXT*>(spawned);
    if (!bullet) {
        // Not a bullet: back to its pool rather than left standing in the world.
        platform::Log::Warning("Bullet template " + spawned->gameObject()->name() + " is not a bullet");
        spawned->Recycle();
        return nullptr;
    }
    // Placed before Move, so the flight starts at from and not where the pooled object last stood.
    bullet->transform()->SetPosition(from);
    bullet->Move(target);
    return bullet;
}
