#pragma once
// A purchasable item the character wears (skin, hat, body part, outfit): a price, the owned and unlocked
// flags of a locked feature, a "new" tag, and the list it belongs to, which remembers the item in use.

#include <memory>
#include <string>
#include <string_view>

#include "framework/datas/LockedFeatureData.h"
#include "platform/core/Event.h"

class ListShopDataVXT;

class ShopDataVXT : public ZOVExtension::LockedFeatureData {
  public:
    // Raised last by Own (the shop button). The pointer is valid during the dispatch only.
    static inline platform::Event<ShopDataVXT*> OnOwnShopItem;
    // Raised by SetIsNew.
    static inline platform::Event<> OnChangeNewTag;

    // "shop_data_new_" + ID, default false. The setter stores, then raises OnChangeNewTag.
    bool IsNew() const;
    void SetIsNew(bool value);

    // Makes this the item in use of its list; nothing when the list is gone.
    void Use();
    // This item's ID is its list's stored ID in use (exact comparison); false without a list.
    bool IsUsing() const;

    // The locked-feature own (flags, events, cascades), then "own_shop" with the item's ID, then this
    // becomes the item in use of its list, then OnOwnShopItem.
    void Own(std::string_view placement) override;

    template <class T>
    static platform::TypeBuilder<T> RegisterFields(platform::TypeBuilder<T> builder) {
        LockedFeatureData::RegisterFields(builder)
            .Field("Manager", &ShopDataVXT::Manager)
            .Field("Price", &ShopDataVXT::Price);
        return builder;
    }

    // The list the item belongs to. Weak: the list holds its items, and the data manager holds the list.
    std::weak_ptr<ListShopDataVXT> Manager;
    int Price = 0;
};

// RegisterFields reads Manager's type: derived records that register through it need the list complete.
#include "play_flow/datas/ListShopDataVXT.h"  // IWYU pragma: export
