/*
 * Sets the group's state to false at start, then runs an endless coroutine that alternates Open
 * and Close, pausing before each and waiting for its callback after.
 */
#include "apps/game/TogglerCycle.h"

#include <memory>

namespace game {

ZOV_REGISTER_COMPONENT(TogglerCycle, "TogglerCycle")
    .Field("group", &TogglerCycle::group)
    .Field("timeWait", &TogglerCycle::timeWait);

void TogglerCycle::Start() {
    if (TogglerGroup* g = group.Get()) g->SetState(false);
    StartCoroutine(IECycle());
}

platform::Routine TogglerCycle::IECycle() {
    // Shared with the callback, so a late report still writes to a live flag after the coroutine
    // has gone.
    auto done = std::make_shared<bool>(false);
    const bool* reported = done.get();
    for (bool open = true;; open = !open) {
        co_await platform::WaitForSeconds(timeWait);
        TogglerGroup* g = group.Get();
        if (!g) co_return;
        *done = false;
        auto finish = [done] { *done = true; };
        if (open)
            g->Open(finish);
        else
            g->Close(finish);
        co_await platform::WaitUntil([reported] { return *reported; });
    }
}

}  // namespace game
