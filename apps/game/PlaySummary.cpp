/*
 * Reads the managers' and the player's current state into text without changing it, and copes with
 * a manager, world or player that isn't there.
 */
#include "apps/game/PlaySummary.h"

#include "characters/player/PlayerVXT.h"
#include "platform/core/Format.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"

namespace game {

bool PlayEntered() {
    const AppManagerVXT* app = AppManagerVXT::Ins();
    return app && app->IsInitialized();
}

std::string PlaySummary() {
    const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    // Without a loader this is null, the same as a loader with no world, so both cases print
    // "none" for world and money.
    const auto& world = loader ? loader->currentWorld() : nullptr;
    return platform::Format("play entered: {0}, world: {1}, money: {2}", PlayEntered() ? "yes" : "no",
                            world ? world->ID : "none",
                            world ? platform::Format("{0}", world->Money()) : "none");
}

std::string PlayerSummary() {
    const PlayerVXT* player = platform::FindObjectOfType<PlayerVXT>();
    // The player can exist before play is entered, so finding one isn't enough to report its
    // position.
    if (!player || !PlayEntered()) return "the player is not placed yet";
    const platform::Vector3 p = player->transform()->position();
    return platform::Format("player at ({:.3f}, {:.3f}, {:.3f}), {}", p.x, p.y, p.z,
                            player->IsGrounded() ? "on the ground" : "in the air");
}

}  // namespace game
