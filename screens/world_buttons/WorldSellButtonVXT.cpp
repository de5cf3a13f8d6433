/*
 * Registers the sell point's price field and writes the price onto each button as it spawns, after
 * the base's own spawn step.
 */
#include "screens/world_buttons/WorldSellButtonVXT.h"

ZOV_CONTENT_REGISTRAR(WorldSellButtonVXT) =
    WorldSellButtonVXT::RegisterFields(
        platform::TypeRegistry::Instance().Component<WorldSellButtonVXT>("WorldSellButtonVXT"))
        .Field("price", &WorldSellButtonVXT::price);

void WorldSellButtonVXT::OnSpawnFollower(TextButtonVXT* follower) {
    WorldButtonPointVXT::OnSpawnFollower(follower);
    follower->SetContent("$" + price.ToString());
}
