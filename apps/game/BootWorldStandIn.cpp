/*
 * Waits in a coroutine for the data manager, then calls OnLoadWorld once on each coin bar found at
 * that moment.
 */
#include "apps/game/BootWorldStandIn.h"

#include "platform/core/Runtime.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "screens/widgets/CoinBarVXT.h"

namespace game {

ZOV_REGISTER_COMPONENT(BootWorldStandIn, "BootWorldStandIn");

void BootWorldStandIn::Start() {
    StartCoroutine(IEAnnounce());
}

platform::Routine BootWorldStandIn::IEAnnounce() {
    co_await platform::WaitUntil([] {
        const DataManagerVXT* data = DataManagerVXT::Ins();
        // A missing data manager ends the wait too, so the coroutine cannot hang on it.
        return !data || data->IsLoaded();
    });
    const auto world = CoinBarVXT::CurrentWorld();
    for (CoinBarVXT* bar : platform::FindObjectsOfType<CoinBarVXT>()) bar->OnLoadWorld(world.get());
}

}  // namespace game
