/*
 * Keeps one selected row and sets the preview, the use button and the reward button from that
 * row's skin. Selection comes from a tap, or from the row of the skin in use as it is displayed,
 * and both go through OnSeleted. The button handlers read the skin from the selected row again
 * when they run, so clearing the selection also disarms them.
 */
#include "screens/shop/SelectSkinListVXT.h"

#include <string>
#include <utility>

ZOV_REGISTER_COMPONENT(SelectSkinListVXT, "SelectSkinListVXT")
    .Field("itemTemplate", &SelectSkinListVXT::itemTemplate)
    .Field("itemParent", &SelectSkinListVXT::itemParent)
    .Field("useButton", &SelectSkinListVXT::useButton)
    .Field("rewardButton", &SelectSkinListVXT::rewardButton)
    .Field("preview", &SelectSkinListVXT::preview);

void SelectSkinListVXT::Awake() {
    if (platform::Button* b = useButton.Get()) b->onClick.AddListener(this, [this] { OnClickUse(); });
    if (RewardButtonVXT* reward = rewardButton.Get()) {
        // Added to what the button already pays.
        reward->OnGetSucess = [before = std::move(reward->OnGetSucess),
                               self = platform::Handle<SelectSkinListVXT>(this)] {
            if (before) before();
            if (SelectSkinListVXT* list = self.Get()) list->OwnSkin();
        };
    }
}

void SelectSkinListVXT::OnItemSpawned(SkinItemVXT* item) {
    item->OnSelected = [self = platform::Handle<SelectSkinListVXT>(this)](SkinItemVXT* row) {
        if (SelectSkinListVXT* list = self.Get()) list->OnSeleted(row);
    };
}

void SelectSkinListVXT::OnItemDisplayed(SkinItemVXT* item, int /*index*/) {
    const auto& skin = item->HoldingData();
    // A pooled row may still carry the mark of its last showing, so a row that is not in use is
    // cleared explicitly.
    if (skin && skin->IsUsing())
        OnSeleted(item);
    else
        item->SetSelected(false);
}

void SelectSkinListVXT::ClearSelection() {
    if (SkinItemVXT* previous = selectingSkin.Get()) previous->SetSelected(false);
    selectingSkin.Reset();
    ShowUseButton(false);
    ShowRewardButton(false);
}

void SelectSkinListVXT::OnSeleted(SkinItemVXT* newSkin) {
    // The old row is cleared before the new one is marked, so selecting the same row twice leaves
    // it marked.
    if (SkinItemVXT* previous = selectingSkin.Get()) previous->SetSelected(false);
    selectingSkin = newSkin;
    if (!newSkin) return;
    newSkin->SetSelected(true);
    const std::shared_ptr<ShopDataVXT> skin = newSkin->HoldingData();
    if (!skin) return;
    if (ShopPreviewVXT* view = preview.Get()) view->Preview(skin, false);
    // The rewarded ad is placed at the skin's ID.
    if (RewardButtonVXT* reward = rewardButton.Get()) reward->ID = skin->ID;
    // An unlocked skin not yet owned shows the reward button, and an owned one not in use shows
    // the use button. A skin in use, or one both locked and not owned, shows neither.
    const bool owned = skin->IsOwned();
    ShowRewardButton(skin->IsUnlocked() && !owned);
    ShowUseButton(owned && !skin->IsUsing());
}

void SelectSkinListVXT::OnClickUse() {
    const SkinItemVXT* row = selectingSkin.Get();
    const std::shared_ptr<ShopDataVXT> skin = row ? row->HoldingData() : nullptr;
    if (!skin || !skin->IsOwned()) return;
    skin->Use();
    ShowUseButton(false);
}

void SelectSkinListVXT::OwnSkin() {
    const SkinItemVXT* row = selectingSkin.Get();
    const std::shared_ptr<ShopDataVXT> skin = row ? row->HoldingData() : nullptr;
    if (!skin) return;
    skin->Own("");
    skin->Use();
    // The use button was already hidden when this skin was selected unowned, and it stays so
    // because the skin is now worn.
    ShowRewardButton(false);
}

void SelectSkinListVXT::ShowUseButton(bool shown) {
    if (platform::Button* b = useButton.Get()) b->gameObject()->SetActive(shown);
}

void SelectSkinListVXT::ShowRewardButton(bool shown) {
    if (RewardButtonVXT* b = rewardButton.Get()) b->gameObject()->SetActive(shown);
}
