#include "apps/game/PlaySummary.h"

#include <fmt/format.h>

#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"

namespace game {

std::string PlaySummary() {
    const AppManagerVXT* app = AppManagerVXT::Ins();
    const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    const auto& world = loader ? loader->currentWorld() : nullptr;
    const bool entered = app && app->IsInitialized();
    return fmt::format("play entered: {0}, world: {1}, money: {2}", entered ? "yes" : "no",
                       world ? world->ID : "none", world ? fmt::format("{0}", world->Money()) : "none");
}

}  // namespace game
