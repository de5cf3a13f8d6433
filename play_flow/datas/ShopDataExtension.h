#pragma once
// Queries over plain lists of shop records.

#include <memory>
#include <type_traits>
#include <vector>

#include "play_flow/datas/ShopDataVXT.h"

class ShopDataExtension {
  public:
    // The items not owned, in list order; missing entries are skipped.
    template <class T>
    static std::vector<std::shared_ptr<T>> LockedDatas(const std::vector<std::shared_ptr<T>>& list) {
        static_assert(std::is_base_of_v<ShopDataVXT, T>);
        std::vector<std::shared_ptr<T>> out;
        for (const auto& item : list)
            if (item && !item->IsOwned()) out.push_back(item);
        return out;
    }
};
