#pragma once
// A quantity that refills over the device's wall clock up to a cap, one unit every TimeRefill seconds, like
// lives: refills go on while the game is closed. The refill clock's start is stored under
// "TIME_START_COUNT_DOWN_KEY" + ID as local time in one fixed text form, "yyyy-MM-dd HH:mm:ss", so it
// reads back exactly whatever the device's locale.
//
// Taking from a full quantity starts the refill clock (an old start would otherwise refill at once), and
// a TimeRefill of 0 or less refills nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/extensions/DateTime.h"
#include "framework/inventory/InventoryData.h"

namespace ZOVExtension {

class LimitedInventory : public InventoryData {
  public:
    static constexpr std::string_view TIME_START_COUNT_DOWN_KEY = "TIME_START_COUNT_DOWN_KEY";

    int32_t MaxQuantity = 0;  // the cap
    int32_t TimeRefill = 0;   // seconds for one unit; 0 or less: no refill

    template <class T>
    static platform::TypeBuilder<T> RegisterFields(platform::TypeBuilder<T> builder) {
        return InventoryData::RegisterFields(std::move(builder))
            .Field("MaxQuantity", &LimitedInventory::MaxQuantity)
            .Field("TimeRefill", &LimitedInventory::TimeRefill);
    }

    bool IsFull() const { return Quantity() >= MaxQuantity; }

    // The stored start of the refill clock; the current local time (not stored) when there is none or the
    // stored text does not read.
    DateTime TimeStartCountDownHeart() const;
    void SetTimeStartCountDownHeart(const DateTime& start);

    // Adds the units refilled since the start (up to the cap), moves the start on by the whole units added
    // and returns the seconds until the next unit; 0 when full or when nothing refills.
    int Refill();

    // The stored text form of a time, and back (none for any other text).
    static std::string FormatTime(const DateTime& time);
    static std::optional<DateTime> ParseTime(std::string_view text);
    // The device's local time now, whole seconds.
    static DateTime Now();

  protected:
    void OnComsume() override;

  private:
    std::string StartKey() const { return std::string(TIME_START_COUNT_DOWN_KEY) + ID; }
};

}  // namespace ZOVExtension
