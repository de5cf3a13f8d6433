#pragma once
// The shop's skin list: one pooled row per skin. The selected row's skin dances on the preview; the use
// button wears an owned skin that is not in use, and the reward button owns and wears an unlocked skin
// after a rewarded ad placed at the skin's ID. Each showing selects the skin in use again.

#include <memory>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "play_flow/datas/ShopDataVXT.h"
#include "screens/shop/ShopPreviewVXT.h"
#include "screens/shop/SkinItemVXT.h"
#include "screens/widgets/RewardButtonVXT.h"
#include "ui_framework/list/ListItemView.h"

class SelectSkinListVXT
    : public platform::RegisteredComponent<SelectSkinListVXT,
                                           ZOVExtension::GUI::ListItemView<SkinItemVXT, ShopDataVXT>> {
  public:
    platform::Handle<platform::Button> useButton;
    platform::Handle<RewardButtonVXT> rewardButton;
    platform::Handle<ShopPreviewVXT> preview;
    // The selected row; none before the first selection of a showing.
    platform::Handle<SkinItemVXT> selectingSkin;

    // Shows the skins in the order given. The last showing's selection ends first: its row may come back
    // from the pool for another skin, and the buttons must not act on what it showed.
    template <class Z>
    void Display(const Z& datas) {
        ClearSelection();
        ListItemView::Display(datas);
    }

    void OnSeleted(SkinItemVXT* newSkin);
    // Wears the selected skin when it is owned.
    void OnClickUse();
    // After an earned ad: the selected skin is owned and worn.
    void OwnSkin();

  protected:
    void Awake() override;
    void OnItemSpawned(SkinItemVXT* item) override;
    void OnItemDisplayed(SkinItemVXT* item, int index) override;

  private:
    void ClearSelection();
    void ShowUseButton(bool shown);
    void ShowRewardButton(bool shown);
};
