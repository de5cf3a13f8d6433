/*
 * Gathers a worker's income into a waiting sum and pays that sum into the played world when the
 * player steps into the area. Income and collection both change the sum through SetCurrentValue,
 * whose event lets a listener store it, while Init sets it silently for restoring a stored sum.
 * IsActivated gates the income and IsCollectable the player's collection, independently of each
 * other.
 */
#include "economy/slots/MoneyProducerVXT.h"

#include "platform/core/GameObject.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "ui_framework/audio/AudioManager.h"

ZOV_REGISTER_COMPONENT(MoneyProducerVXT, "MoneyProducerVXT")
    .Field("generateValue", &MoneyProducerVXT::generateValue)
    .Field("moneyText", &MoneyProducerVXT::moneyText)
    .Field("triggerArea", &MoneyProducerVXT::triggerArea)
    .Field("collectParticle", &MoneyProducerVXT::collectParticle)
    .Field("collectSound", &MoneyProducerVXT::collectSound);

using ZOVExtension::BigNumber;

void MoneyProducerVXT::Start() {
    if (PlayerTriggerAreaVXT* area = triggerArea.Get())
        Own(area->OnPlayerEnterEvent.Subscribe([this](PlayerVXT* /*player*/) {
            // The flag is read at each entry, so it may be switched after Start without
            // subscribing again.
            if (IsCollectable) Collect();
        }));
    // Never fired: the first check after activation earns at once.
    timer = ZOVExtension::FixedCooldownTimer(kTimeDelay);
}

void MoneyProducerVXT::Update() {
    // The timer is not asked while the producer is off, so no firing is used up without an income.
    if (!IsActivated || !timer.Call()) return;
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    const float multiplier = gameplay ? gameplay->IncomeMultiplier : 0.0f;
    // The multiplier is an addition to the base income, not a replacement: an income of 10 with
    // 0.5 adds 15 a second, and with 0 (also when there is no gameplay manager) the plain 10.
    SetCurrentValue(currentValue + (generateValue + generateValue * multiplier));
}

void MoneyProducerVXT::SetCurrentValue(const BigNumber& value) {
    Init(value);
    OnUpdateMoney.Invoke(currentValue);
}

void MoneyProducerVXT::Init(const BigNumber& money) {
    currentValue = money;
    ShowMoney();
}

void MoneyProducerVXT::ShowMoney() {
    platform::Text* t = moneyText.Get();
    if (!t) return;
    // Written into a kept buffer: every producer's text changes once a second.
    shownText_.assign("$");
    currentValue.AppendString(shownText_);
    t->SetText(shownText_);
}

void MoneyProducerVXT::Activate(bool activate) {
    if (platform::Text* t = moneyText.Get()) t->gameObject()->SetActive(activate);
    IsActivated = activate;
}

void MoneyProducerVXT::Collect() {
    // The bound itself is not collected: a waiting 0.5 stays, while 0.6 is paid in full.
    if (currentValue <= BigNumber(kCollectMinimum)) return;
    // Paid before it is emptied, and only into a world: money is never dropped on the way.
    const auto world = WorldLoaderVXT::PlayedWorld();
    if (!world) return;
    if (auto* audio = ZOVExtension::Audio::AudioManager::Ins(); audio && collectSound)
        audio->PlaySFX(collectSound);
    const BigNumber paid = currentValue;
    world->Get(paid, kCoinIcons, MoneySource::Collected);
    if (platform::ParticleSystem* particle = collectParticle.Get()) particle->Play();
    // The event raised here carries zero, so a listener that stores the sum overwrites the old one
    // and a reload does not bring the paid money back.
    SetCurrentValue(BigNumber::Zero);
    OnCollected.Invoke(this);
}

void MoneyProducerVXT::Clear() {
    // The waiting money is given up, not paid: no world is credited and OnCollected is not raised.
    SetCurrentValue(BigNumber::Zero);
}
