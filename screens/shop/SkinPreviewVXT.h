#pragma once
// Shows a skin on a figure that dances on real time, so it moves inside a screen that pauses the game.

#include <memory>

#include "characters/animation/AnimationTypes.h"
#include "characters/graphic/CharacterGraphicVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "screens/shop/ShopPreviewVXT.h"

class SkinPreviewVXT : public platform::RegisteredComponent<SkinPreviewVXT, ShopPreviewVXT> {
  public:
    platform::Handle<CharacterGraphicVXT> graphic;

    // Anything but a skin is not shown.
    void Preview(std::shared_ptr<ShopDataVXT> shopData, bool renew) override;

    // The figure wears the skin and dances on real time. Shared with the screens that show one skin.
    static void ShowDancing(CharacterGraphicVXT* graphic, const std::shared_ptr<SkinDataVXT>& skin);
    // The same in any animation state, moving in place: the previews of the screens that pause the game
    // (a worker walking, the player's skin on a vehicle).
    static void ShowOnRealTime(CharacterGraphicVXT* graphic, const std::shared_ptr<SkinDataVXT>& skin,
                               AnimationState state);
};
