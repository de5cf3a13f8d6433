/*
 * Sends a few pooled coins on a two-leg flight: out to a random point, then home to the player.
 * Each leg starts from the callback of the one before, and every path that ends a flight early
 * gives the coin back while it still exists.
 */
#include "world_objects/interact/CoinSpawnerVXT.h"

#include "characters/player/PlayerVXT.h"
#include "framework/pool/PoolObjects.h"
#include "platform/core/Handle.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "world_objects/pickup/CoinVXT.h"

ZOV_REGISTER_COMPONENT(CoinSpawnerVXT, "CoinSpawnerVXT")
    .Field("coin", &CoinSpawnerVXT::coin)
    .Method("SpawnAndCollectCoin", &CoinSpawnerVXT::SpawnAndCollectCoin);

void CoinSpawnerVXT::SpawnAndCollectCoin(PlayerVXT* player) {
    if (!coin || !player) return;
    const platform::Vector3 origin = transform()->position();
    // Held as a handle because the callbacks run later, when the player may be gone.
    const platform::Handle<platform::Transform> home(player->collectPoint.Get() ? player->collectPoint.Get()
                                                                                : player->transform());
    for (int i = 0; i < kCoins; ++i) {
        CoinVXT* c = ZOVExtension::PoolObjects::Ins()->Spawn<CoinVXT>(coin, origin);
        if (!c) continue;
        // A pooled coin may still carry the scale of its last use.
        c->transform()->SetLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
        JumpObjectVXT* jumper = c->Jumper.Get();
        if (!jumper) {
            c->Recycle();
            continue;
        }
        // From a spawner at (10, 0, 5), an offset of (-1.5, 1, 2) sends the coin to (8.5, 1, 7).
        const platform::Vector3 offset(platform::Random::Range(-kSpread, kSpread),
                                       platform::Random::Range(0.0f, kRise),
                                       platform::Random::Range(-kSpread, kSpread));
        const platform::Handle<CoinVXT> handle(c);
        jumper->MoveTo(origin + offset, kBurstTime, kHangTime, [handle, home] {
            CoinVXT* flying = handle.Get();
            JumpObjectVXT* j = flying ? flying->Jumper.Get() : nullptr;
            if (!j) return;
            // With nowhere to fly, the coin goes straight back to the pool.
            if (!home.Get()) {
                flying->Recycle();
                return;
            }
            j->BeCollect(home.Get(), [handle] {
                if (CoinVXT* landed = handle.Get()) landed->Recycle();
            });
        });
    }
}
