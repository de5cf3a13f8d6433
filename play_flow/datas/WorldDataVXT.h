#pragma once
// One world: a scene with its own money and lifetime earnings. Every purchase, sale, collection and reward
// goes through the current world's record; money is kept nowhere else. Nothing is cached: every read goes to
// the store, so two records with one ID share their money.

#include <memory>
#include <string>

#include "framework/data_structures/BigNumber.h"
#include "framework/datas/BaseData.h"
#include "platform/core/Event.h"
#include "platform/ui/Sprite.h"

// Where a Get's money comes from, so an account of the money can tell collections, sales and rewards apart.
enum class MoneySource { Other, Collected, Sold, Reward };

class WorldDataVXT : public ZOVExtension::BaseData {
  public:
    using BigNumber = ZOVExtension::BigNumber;

    // Shared by all worlds: subscribers must know which world is current.
    // The new money total, on every write of Money.
    static inline platform::Event<const BigNumber&> OnChangeMoney;
    // The amount gained, the number of coin icons to fly in and where it came from, raised last by Get.
    static inline platform::Event<const BigNumber&, int, MoneySource> OnGetMoney;
    // The amount taken, raised last by a Spend that took it (after OnChangeMoney).
    static inline platform::Event<const BigNumber&> OnSpendMoney;

    // "money_" + ID, default defaultMoney. The setter stores, then raises OnChangeMoney. A stored text that
    // does not read is logged and kept aside (PrefsExtension::GetBigNumberKeepingUnreadable); the default
    // takes its place.
    BigNumber Money() const;
    void SetMoney(const BigNumber& value);
    // "money_earned_" + ID, default 0, read like Money. The setter only stores.
    BigNumber TotalMoneyEarned() const;
    void SetTotalMoneyEarned(const BigNumber& value);

    // Money += value (raising OnChangeMoney while the earnings still read the old total), earnings +=
    // value, then OnGetMoney(value, quantity, source).
    void Get(const BigNumber& value, int quantity, MoneySource source = MoneySource::Other);
    // Takes value when the money is at least value (equal suffices), then raises OnSpendMoney(value);
    // otherwise stores and raises nothing and returns false. Earnings are never touched.
    bool Spend(const BigNumber& value);

    // Shown but not enterable; the selection screen answers a tap with "Comming Soon!".
    bool CommingSoon = false;
    // Tag picture on the world-selection screen, hidden while CommingSoon.
    std::shared_ptr<platform::Sprite> Tag;
    // The world's worker catalogue: the conveyor roster, every worker that may sit in a slot, and the
    // lucky boxes. They are worker lists of the economy, which builds on this layer, so they are held by
    // their base here and read through the economy's WorldWorkersExtension.
    std::shared_ptr<ZOVExtension::BaseData> Workers;
    std::shared_ptr<ZOVExtension::BaseData> AllWorkers;
    std::shared_ptr<ZOVExtension::BaseData> AllLuckys;
    BigNumber defaultMoney;

  private:
    // "money_" + ID and "money_earned_" + ID, kept because money is read on every spawn and both on every
    // collect; rebuilt when ID has changed since.
    const std::string& MoneyKey() const;
    const std::string& EarnedKey() const;
    mutable std::string moneyKey_;
    mutable std::string earnedKey_;
};
