/*
 * Start takes a coin from the pool and keeps its handle; the player's entry plays the sound, hides
 * the pickup and recycles that coin. Without a template or a spawned coin the pickup still works,
 * only with nothing to show.
 */
#include "world_objects/pickup/CoinCollectVXT.h"

#include "framework/pool/PoolObjects.h"
#include "platform/core/GameObject.h"
#include "world_objects/ground/GroundEffects.h"

ZOV_REGISTER_COMPONENT(CoinCollectVXT, "CoinCollectVXT")
    .Field("coinParent", &CoinCollectVXT::coinParent)
    .Field("coinTemplate", &CoinCollectVXT::coinTemplate)
    .Field("collectSound", &CoinCollectVXT::collectSound)
    .Field("rewardValue", &CoinCollectVXT::rewardValue);

void CoinCollectVXT::Start() {
    if (!coinTemplate) return;
    platform::Handle<platform::Transform> parent = coinParent;
    if (!parent.Get()) parent = platform::Handle<platform::Transform>(transform());
    CoinVXT* c = ZOVExtension::PoolObjects::Ins()->Spawn<CoinVXT>(coinTemplate, parent);
    if (!c) return;
    platform::Transform* t = c->transform();
    // A pooled coin may still carry the pose of its last use.
    t->SetLocalPosition(platform::Vector3());
    t->SetLocalEulerAngles(platform::Vector3());
    t->SetLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
    coin = platform::Handle<CoinVXT>(c);
}

void CoinCollectVXT::OnPlayerEnter(PlayerVXT* /*player*/) {
    GroundEffects::PlaySound(collectSound);
    CoinVXT* c = coin.Get();
    // Moved out first, so that deactivating the pickup does not deactivate the coin with it.
    if (c) c->transform()->SetParent(transform()->parent());
    gameObject()->SetActive(false);
    if (c) c->Recycle();
    coin.Reset();
}
