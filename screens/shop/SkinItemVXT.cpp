/*
 * Draws one shop row from its skin's flags and reports taps to the list through OnSelected.
 * SetData stores the skin and draws it, and a change of the skin in use draws it again, both
 * through ResetStates. The selection mark is kept apart from that: the list sets it through
 * SetSelected, and a redraw leaves it alone.
 */
#include "screens/shop/SkinItemVXT.h"

#include "framework/pool/RecyclableObject.h"
#include "platform/core/Format.h"
#include "play_flow/datas/ListShopDataVXT.h"

ZOV_CONTENT_REGISTRAR(SkinItemVXT) =
    ZOVExtension::RecyclableObject::RegisterFields(
        platform::TypeRegistry::Instance().Component<SkinItemVXT>("SkinItemVXT"))
        .Field("avatarImage", &SkinItemVXT::avatarImage)
        .Field("bgImage", &SkinItemVXT::bgImage)
        .Field("lockBGSprite", &SkinItemVXT::lockBGSprite)
        .Field("unlockBGSprite", &SkinItemVXT::unlockBGSprite)
        .Field("ownBGSprite", &SkinItemVXT::ownBGSprite)
        .Field("usingBGSprite", &SkinItemVXT::usingBGSprite)
        .Field("lockedGroup", &SkinItemVXT::lockedGroup)
        .Field("notOwnGroup", &SkinItemVXT::notOwnGroup)
        .Field("unlockedGroup", &SkinItemVXT::unlockedGroup)
        .Field("usingGroup", &SkinItemVXT::usingGroup)
        .Field("selectedGroup", &SkinItemVXT::selectedGroup)
        .Field("mainButton", &SkinItemVXT::mainButton)
        .Field("priceText", &SkinItemVXT::priceText)
        .Field("newTag", &SkinItemVXT::newTag);

namespace {

void Show(const platform::Handle<platform::GameObject>& group, bool shown) {
    if (platform::GameObject* go = group.Get()) go->SetActive(shown);
}

}  // namespace

void SkinItemVXT::Awake() {
    // Made when the row is made, so a row is wired before its first frame; the token ends with the row.
    Own(ListShopDataVXT::OnChangeUsing.Subscribe(
        [this](const std::string& listID, ShopDataVXT*) { OnChangeUsing(listID); }));
    if (platform::Button* b = mainButton.Get()) b->onClick.AddListener(this, [this] { Select(); });
}

void SkinItemVXT::SetData(std::shared_ptr<ShopDataVXT> data, int idx) {
    // The base stores the skin first, because ResetStates reads it back through HoldingData.
    ItemView::SetData(std::move(data), idx);
    ResetStates();
}

void SkinItemVXT::ResetStates() {
    const ShopDataVXT* skin = HoldingData().get();
    // A row without a skin keeps whatever it showed last.
    if (!skin) return;
    const bool unlocked = skin->IsUnlocked();
    const bool owned = skin->IsOwned();
    const bool inUse = skin->IsUsing();
    Show(unlockedGroup, unlocked);
    Show(lockedGroup, !unlocked);
    // An unlocked skin not yet owned shows both unlockedGroup and notOwnGroup, with its price
    // visible.
    Show(notOwnGroup, unlocked && !owned);
    Show(usingGroup, owned && inUse);
    // The strongest state wins: in use, then owned, then unlocked, then locked. An owned skin that
    // is locked gets the owned background although lockedGroup is shown too.
    if (platform::Image* bg = bgImage.Get())
        bg->SetSprite(inUse ? usingBGSprite
                            : (owned ? ownBGSprite : (unlocked ? unlockBGSprite : lockBGSprite)));
    if (platform::Image* avatar = avatarImage.Get()) avatar->SetSprite(skin->Avatar);
    if (platform::Text* price = priceText.Get()) {
        price->SetText(platform::Format("{0}", skin->Price));
        price->gameObject()->SetActive(!owned);
    }
    Show(newTag, skin->IsNew());
}

void SkinItemVXT::Select() {
    // The flag is set by the list's SetSelected, not here, so a row whose OnSelected is empty can
    // be tapped again.
    if (isSelecting) return;
    // Hidden directly, since a tap does not redraw the row; the stored flag keeps the tag away at
    // the next ResetStates.
    Show(newTag, false);
    if (const auto& skin = HoldingData()) skin->SetIsNew(false);
    if (OnSelected) OnSelected(this);
}

// Changes the mark without raising OnSelected, so the list can call it while handling a selection.
void SkinItemVXT::SetSelected(bool selected) {
    isSelecting = selected;
    Show(selectedGroup, selected);
}

void SkinItemVXT::OnChangeUsing(const std::string& listID) {
    // A parked row draws again when it is next handed a skin.
    if (IsInPool) return;
    const ShopDataVXT* skin = HoldingData().get();
    // The skin holds its list weakly; when that list is gone there is nothing to compare and the
    // row stays as it is.
    const auto list = skin ? skin->Manager.lock() : nullptr;
    // The event is shared by the shop lists, so a change in another list is ignored by its ID.
    if (list && list->HasSameID(listID)) ResetStates();
}
