#pragma once
// An obstacle that needs items to pass: its list holds the items it needs, and it remembers which of them
// have been used on it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/datas/ListBaseData.h"
#include "play_flow/datas/ItemDataVXT.h"

class ObstacleDataVXT : public ZOVExtension::ListBaseData<ItemDataVXT> {
  public:
    // "consume_by_" + obstacle ID + "_" + item ID, default false.
    bool IsConsumed(std::string_view itemID) const;
    // How many of its items are consumed.
    int ConsumedCount() const;
    // Some of its items is not consumed yet (false for an obstacle that needs nothing).
    bool HasNeededItem() const;
    // The items not consumed yet, in list order.
    std::vector<std::shared_ptr<ItemDataVXT>> NeededItems() const;
    // Stores the item's flag true.
    void Consume(const ItemDataVXT& item);
    void Consume(std::string_view itemID);
    // Stores every item's flag false.
    void ResetData();

  private:
    std::string ConsumeKey(std::string_view itemID) const;
};
