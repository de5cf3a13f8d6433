#pragma once
// A timed power-up for the player: how many the player holds (stored under "booster_quantity_" + ID), how
// long one use lasts, and how it switches its effect on and off. The booster manager runs the uses; the
// booster buttons of the play screen spend held ones or buy one with a rewarded ad.
//
// Each kind overrides Boost and RemoveBoost. Records are shared, so every holder sees one object per ID.

#include <memory>
#include <string>

#include "framework/datas/BaseData.h"
#include "platform/content/Prefab.h"
#include "platform/core/Event.h"
#include "play_flow/boosters/IBoosterPlayer.h"

class BoosterVXT : public ZOVExtension::BaseData {
  public:
    static constexpr char kQuantityPrefix[] = "booster_quantity_";

    // The stored quantity of a booster changed (ID, new quantity).
    static inline platform::Event<const std::string&, int> OnUpdateQuantity;
    // Boosters were added to the stored quantity (ID, how many).
    static inline platform::Event<const std::string&, int> OnCollect;
    // A timed use of this booster ended.
    platform::Event<> FinishBooster;

    // A usage text; nothing reads it.
    std::string Usage;
    // Obtained by a rewarded ad instead of money (the booster button reads it).
    bool MustWatchAds = false;
    // Seconds of game time one use lasts.
    int TimeUse = 0;
    // What the booster button shows when none is held and no ad pays for it.
    int Price = 0;
    // The pooled model shown where the map offers this booster.
    std::shared_ptr<platform::Prefab> ModelTemplate;

    // The stored quantity, never below 0. The setter writes at once and raises OnUpdateQuantity.
    int Quantity() const;
    void SetQuantity(int quantity);
    // Spends one held booster: false (and nothing changes) when none is held.
    bool Consume();
    // Adds n held boosters (the sum is held at the int range), then raises OnCollect(ID, n).
    void Get(int n);
    // Raises FinishBooster.
    void Finish() { FinishBooster.Invoke(); }

    virtual void Boost(IBoosterPlayer& player) = 0;
    virtual void RemoveBoost(IBoosterPlayer& player) = 0;

    template <class T>
    static platform::TypeBuilder<T> RegisterFields(platform::TypeBuilder<T> builder) {
        BaseData::RegisterFields(builder)
            .Field("Usage", &BoosterVXT::Usage)
            .Field("MustWatchAds", &BoosterVXT::MustWatchAds)
            .Field("TimeUse", &BoosterVXT::TimeUse)
            .Field("Price", &BoosterVXT::Price)
            .Field("ModelTemplate", &BoosterVXT::ModelTemplate);
        return builder;
    }

  private:
    std::string QuantityKey() const { return kQuantityPrefix + ID; }
};
