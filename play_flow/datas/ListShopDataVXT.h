#pragma once
// A shop list: its items in shop order and the item in use, stored under "using_item_" + list ID. The data
// manager loads the skin list from "Datas/_List/Skins".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/datas/ListBaseData.h"
#include "platform/core/Event.h"
#include "play_flow/datas/ShopDataVXT.h"

class ListShopDataVXT : public ZOVExtension::ListBaseData<ShopDataVXT> {
  public:
    using Items = std::vector<std::shared_ptr<ShopDataVXT>>;

    // The list's ID and the item now in use, raised by every Use. The item is valid during the dispatch.
    static inline platform::Event<const std::string&, ShopDataVXT*> OnChangeUsing;

    // "using_item_" + ID; default the ID of the first item (empty for an empty list). The setter only
    // stores.
    std::string UsingID() const;
    void SetUsingID(std::string_view id);
    // The first item whose ID is UsingID; the first item when none has it (an item removed from the
    // list); null only for an empty list.
    std::shared_ptr<ShopDataVXT> Using() const;

    // Stores the item's ID as the ID in use, then raises OnChangeUsing. Nothing for a missing item.
    virtual void Use(ShopDataVXT* item);

    // The first item, in list order, that is not unlocked; null when all are.
    std::shared_ptr<ShopDataVXT> LockedSkin() const;
    // In list order: the items not unlocked; unlocked but not owned; owned.
    Items GetLockedSkins() const;
    Items GetCanOwnSkins() const;
    Items OwnedSkins() const;
    // Some item carries the new tag.
    bool HasNewItem() const;
};
