/*
 * Builds the line from the app and loader singletons as they stand at the call. Either may be
 * absent: no app reads as "no", and no loader reads the same as no world.
 */
#include "apps/game/PlaySummary.h"

#include "platform/core/Format.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"

namespace game {

std::string PlaySummary() {
    const AppManagerVXT* app = AppManagerVXT::Ins();
    const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    const auto& world = loader ? loader->currentWorld() : nullptr;
    const bool entered = app && app->IsInitialized();
    return platform::Format("play entered: {0}, world: {1}, money: {2}", entered ? "yes" : "no",
                            world ? world->ID : "none",
                            world ? platform::Format("{0}", world->Money()) : "none");
}

}  // namespace game
