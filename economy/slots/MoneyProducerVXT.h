#pragma once
// The money a slot's seated worker earns: while activated it adds the worker's income (raised by the income
// booster's multiplier) once every second of game time, shows the waiting money, and pays it into the
// current world when the player walks over its area (when the slot is the player's). Nothing accrues while
// the game is paused; a producer whose mark lies in the past when it is activated earns in that frame.

#include <memory>

#include "framework/common/FixedCooldownTimer.h"
#include "framework/data_structures/BigNumber.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "world_objects/trigger/PlayerTriggerAreaVXT.h"

class MoneyProducerVXT : public platform::RegisteredComponent<MoneyProducerVXT> {
  public:
    using BigNumber = ZOVExtension::BigNumber;

    // Seconds of game time between two incomes.
    static constexpr float kTimeDelay = 1.0f;
    // Waiting money at or below this is not collected.
    static constexpr double kCollectMinimum = 0.5;
    // Coin icons flown to the coin bar by a collection.
    static constexpr int kCoinIcons = 3;

    // Scene fields.
    // Income per second, set from the seated worker.
    BigNumber generateValue;
    platform::Handle<platform::Text> moneyText;
    platform::Handle<PlayerTriggerAreaVXT> triggerArea;
    platform::Handle<platform::ParticleSystem> collectParticle;
    std::shared_ptr<platform::AudioClip> collectSound;

    // Every write of CurrentValue (not Init): the new waiting money. The slot saver stores it.
    platform::Event<const BigNumber&> OnUpdateMoney;
    // After a collection paid out.
    platform::Event<MoneyProducerVXT*> OnCollected;

    bool IsCollectable = false;
    bool IsActivated = false;

    const BigNumber& CurrentValue() const { return currentValue; }
    // Stores, shows "$<value>" and raises OnUpdateMoney.
    void SetCurrentValue(const BigNumber& value);
    // The same without the event.
    void Init(const BigNumber& money);
    // Shows or hides the money text and switches the income on or off.
    void Activate(bool activate);
    // Pays the waiting money (above kCollectMinimum) into the current world and empties the producer.
    void Collect();
    // CurrentValue = 0, with the event.
    void Clear();
    void SetIncome(const BigNumber& income) { generateValue = income; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowMoney();

    ZOVExtension::FixedCooldownTimer timer{kTimeDelay};
    BigNumber currentValue;
    std::string shownText_;
};
