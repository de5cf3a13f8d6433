/*
 * Tracks which item of a shop list is in use and sorts the items by unlocked, owned and new state.
 * The choice is stored as an ID and looked up in Datas on each call, so no pointer to the chosen
 * item is kept.
 */
#include "play_flow/datas/ListShopDataVXT.h"

#include "platform/prefs/PreferenceStore.h"

ZOV_CONTENT_REGISTRAR(ListShopDataVXT) = ZOVExtension::ListBaseData<ShopDataVXT>::RegisterFields(
    platform::TypeRegistry::Instance().Record<ListShopDataVXT>("ListShopDataVXT"));

namespace {

// Tests for an empty entry before calling the predicate, which is why predicates can take a
// reference.
template <class Pred>
ListShopDataVXT::Items Select(const ListShopDataVXT::Items& items, Pred pred) {
    ListShopDataVXT::Items out;
    for (const auto& item : items)
        if (item && pred(*item)) out.push_back(item);
    return out;
}

}  // namespace

std::string ListShopDataVXT::UsingID() const {
    // The first entry can itself be empty, so it is tested before its ID is read.
    const std::string fallback = !Datas.empty() && Datas.front() ? Datas.front()->ID : std::string();
    return platform::PlayerPrefs::GetString("using_item_" + ID, fallback);
}

void ListShopDataVXT::SetUsingID(std::string_view id) {
    platform::PlayerPrefs::SetString("using_item_" + ID, id);
}

std::shared_ptr<ShopDataVXT> ListShopDataVXT::Using() const {
    // When the stored ID matches nothing, the first entry stands in and the stored ID is left as
    // it was.
    if (auto item = GetData(UsingID())) return item;
    return Datas.empty() ? nullptr : Datas.front();
}

void ListShopDataVXT::Use(ShopDataVXT* item) {
    if (!item) return;
    // Stored before the event, so a listener that calls UsingID already gets the new ID.
    SetUsingID(item->ID);
    OnChangeUsing(ID, item);
}

std::shared_ptr<ShopDataVXT> ListShopDataVXT::LockedSkin() const {
    for (const auto& item : Datas)
        if (item && !item->IsUnlocked()) return item;
    return nullptr;
}

ListShopDataVXT::Items ListShopDataVXT::GetLockedSkins() const {
    return Select(Datas, [](const ShopDataVXT& item) { return !item.IsUnlocked(); });
}

ListShopDataVXT::Items ListShopDataVXT::GetCanOwnSkins() const {
    // An item leaves GetLockedSkins for this list once unlocked, and leaves this one once owned.
    return Select(Datas, [](const ShopDataVXT& item) { return item.IsUnlocked() && !item.IsOwned(); });
}

ListShopDataVXT::Items ListShopDataVXT::OwnedSkins() const {
    return Select(Datas, [](const ShopDataVXT& item) { return item.IsOwned(); });
}

bool ListShopDataVXT::HasNewItem() const {
    for (const auto& item : Datas)
        if (item && item->IsNew()) return true;
    return false;
}
