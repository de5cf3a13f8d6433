#include "screens/shop/SkinGUIVXT.h"

#include "platform/core/Scratch.h"
#include "play_flow/managers/DataManagerVXT.h"

ZOV_REGISTER_COMPONENT(SkinGUIVXT, "SkinGUIVXT")
    .Field("closeButtons", &SkinGUIVXT::closeButtons)
    .Field("list", &SkinGUIVXT::list)
    .Field("graphic", &SkinGUIVXT::graphic);

void SkinGUIVXT::Order(const std::vector<std::shared_ptr<ShopDataVXT>>& items,
                       std::vector<std::shared_ptr<ShopDataVXT>>& into) {
    into.clear();
    // The two stable sorts by a yes/no key come to four passes in list order: owned and unlocked, owned and
    // locked, unlocked, locked. Each flag is read from the store once.
    constexpr unsigned kOwned = 1, kUnlocked = 2;
    platform::ScratchVector<unsigned> keys;
    for (const auto& item : items)
        keys->push_back(item ? (item->IsOwned() ? kOwned : 0u) | (item->IsUnlocked() ? kUnlocked : 0u) : 0u);
    for (unsigned want : {kOwned | kUnlocked, kOwned, kUnlocked, 0u})
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] && (*keys)[i] == want) into.push_back(items[i]);
}

void SkinGUIVXT::Open() {
    BasePauseGUI::Open();
    const DataManagerVXT* data = DataManagerVXT::Ins();
    SelectSkinListVXT* rows = list.Get();
    if (!rows || !data || !data->ShopSkins()) return;
    Order(data->ShopSkins()->Datas, ordered);
    rows->Display(ordered);
}
