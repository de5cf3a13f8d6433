#pragma once
// A stored item quantity: "INVENTORY_QUANTITIES" + ID, default defaultQuantity. Adding and setting raise
// OnChangeQuantity(this, true); a consumption that goes through raises OnChangeQuantity(this, false). No
// cap is applied here (see LimitedInventory).

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/datas/BaseData.h"
#include "platform/core/Event.h"

namespace ZOVExtension {

class InventoryData : public BaseData {
  public:
    static constexpr std::string_view INVENTORY_QUANTITIES = "INVENTORY_QUANTITIES";
    // The record and whether it was an addition; the record is valid during the dispatch.
    static inline platform::Event<InventoryData*, bool> OnChangeQuantity;

    int32_t defaultQuantity = 0;

    template <class T>
    static platform::TypeBuilder<T> RegisterFields(platform::TypeBuilder<T> builder) {
        return BaseData::RegisterFields(std::move(builder))
            .Field("defaultQuantity", &InventoryData::defaultQuantity);
    }

    // The stored quantity.
    int32_t Quantity() const;
    // Stores the quantity and raises nothing.
    void StoreQuantity(int32_t quantity);

    void AddQuantity(int32_t quantity);
    void SetQuantity(int32_t quantity);
    // False and no change when fewer than `quantity` are held; otherwise takes them, runs OnComsume, raises
    // OnChangeQuantity(this, false) and returns true.
    bool TryConsume(int32_t quantity);

  protected:
    // After a consumption has been stored, before the change is raised.
    virtual void OnComsume() {}
    // The quantity just before the consumption OnComsume follows.
    int32_t quantityBeforeConsume_ = 0;

  private:
    std::string QuantityKey() const { return std::string(INVENTORY_QUANTITIES) + ID; }
};

}  // namespace ZOVExtension
