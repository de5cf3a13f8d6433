/*
 * Watches the producers of the player's house and points one pooled line at the first whose
 * waiting money reaches tutorialMoney. Start reads the stored flag and either hides the object or
 * starts the routine that fills producers and subscribes to them. Update polls that list until
 * ShowTutorial sets isShowing, and from then on only the OnCollected event of currentProducer
 * moves the guide on, through CompleteTutorial.
 */
#include "economy/tutorials/CollectMoneyTutorial.h"

#include "economy/houses/WorkerHouseVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "framework/extensions/PrefsExtension.h"
#include "framework/pool/PoolObjects.h"
#include "platform/core/GameObject.h"
#include "play_flow/managers/GameplayManagerVXT.h"

ZOV_REGISTER_COMPONENT(CollectMoneyTutorial, "CollectMoneyTutorial")
    .Field("tutorialMoney", &CollectMoneyTutorial::tutorialMoney)
    .Field("lineTemplate", &CollectMoneyTutorial::lineTemplate);

using ZOVExtension::PrefsExtension;

bool CollectMoneyTutorial::IsCompleted() {
    return PrefsExtension::GetBool(kCompletedKey, false);
}

void CollectMoneyTutorial::SetIsCompleted(bool value) {
    PrefsExtension::SetBool(kCompletedKey, value);
}

void CollectMoneyTutorial::Start() {
    isCompleted = IsCompleted();
    if (isCompleted) {
        gameObject()->SetActive(false);
        return;
    }
    StartCoroutine(IEWatchPlayerHouse());
}

// Until a player house exists, producers stays empty and the loop in Update finds nothing.
platform::Routine CollectMoneyTutorial::IEWatchPlayerHouse() {
    co_await platform::WaitUntil([] { return WorkerHouseVXT::PlayerHouse() != nullptr; });
    const WorkerHouseVXT* house = WorkerHouseVXT::PlayerHouse();
    producers.clear();
    for (const auto& s : house->slots) {
        const WorkerSlotVXT* slot = s.Get();
        MoneyProducerVXT* producer = slot ? slot->Producer() : nullptr;
        // Slots without a producer are skipped, so an index in producers need not match the slot's
        // index.
        if (!producer) continue;
        producers.emplace_back(producer);
        Own(producer->OnCollected.Subscribe([this](MoneyProducerVXT* p) { CompleteTutorial(p); }));
    }
}

void CollectMoneyTutorial::Update() {
    if (isCompleted || isShowing) return;
    // The first match in list order wins, not the richest: with tutorialMoney 100 and values 40,
    // 120 and 300, the line goes to the second.
    for (const auto& h : producers)
        if (MoneyProducerVXT* p = h.Get(); p && p->CurrentValue() >= tutorialMoney) {
            ShowTutorial(p);
            return;
        }
}

void CollectMoneyTutorial::ShowTutorial(MoneyProducerVXT* producer) {
    if (!producer) return;
    currentProducer = platform::Handle<MoneyProducerVXT>(producer);
    // Set even when no line can be spawned, so Update does not try again each frame and collecting
    // from this producer still completes the guide.
    isShowing = true;
    auto* pool = ZOVExtension::PoolObjects::Ins();
    auto* line = pool && lineTemplate ? pool->Spawn<TutorialLineVXT>(
                                            lineTemplate, platform::Handle<platform::Transform>(transform()))
                                      : nullptr;
    currentLine = platform::Handle<TutorialLineVXT>(line);
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    const platform::Component* player = gameplay ? gameplay->PlayerComponent() : nullptr;
    if (line && player) line->SetTarget(player->transform(), producer->transform());
}

void CollectMoneyTutorial::CompleteTutorial(MoneyProducerVXT* producer) {
    // A collection before the line shows, or from another producer, does not count. The null check
    // matters because currentProducer.Get() is null too once its producer is gone.
    if (isCompleted || !producer || !isShowing || producer != currentProducer.Get()) return;
    SetIsCompleted(true);
    isCompleted = true;
    if (TutorialLineVXT* line = currentLine.Get()) line->Recycle();
    currentLine.Reset();
    gameObject()->SetActive(false);
}
