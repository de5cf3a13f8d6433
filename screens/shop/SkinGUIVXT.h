#pragma once
// The skin shop (a pause screen): every skin of the data manager's skin list with its state, owned skins
// first, then unlocked ones, then locked ones, each group in list order; the skin in use is selected and
// dances on the preview.

#include <memory>
#include <string_view>
#include <vector>

#include "characters/graphic/CharacterGraphicVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "play_flow/datas/ShopDataVXT.h"
#include "screens/shop/SelectSkinListVXT.h"
#include "ui_framework/gui/BasePauseGUI.h"

class SkinGUIVXT : public platform::RegisteredComponent<SkinGUIVXT, ZOVExtension::GUI::BasePauseGUI> {
  public:
    static constexpr std::string_view ClassName = "SkinGUIVXT";

    platform::Handle<SelectSkinListVXT> list;
    platform::Handle<CharacterGraphicVXT> graphic;  // not read

    void Open() override;

    // The shop's order of the items: a stable sort of the list's order by unlocked first, then a stable
    // sort of that by owned first, so an owned skin that is locked comes after the unlocked owned ones.
    static void Order(const std::vector<std::shared_ptr<ShopDataVXT>>& items,
                      std::vector<std::shared_ptr<ShopDataVXT>>& into);

  private:
    std::vector<std::shared_ptr<ShopDataVXT>> ordered;  // kept, so a reopening reuses its storage
};
