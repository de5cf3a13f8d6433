#pragma once
// The collect guide: the first time money waiting in one of the player's slots grows to tutorialMoney, a
// guide line runs from the player to that slot's producer until the player collects it there (walking
// over it, or selling its worker, which pays the money too). Then the guide is done for good: stored under
// "completed_collect_money_tutorial" and hidden in every later run.
//
// The watched producers are the player's house's, taken once play starts: the house is drawn anew at
// every load, so a list set in the scene would often watch another house.
//
// States: waiting (no line) -> showing (one producer, one pooled line) -> completed (stored; the guide's own
// object is hidden).

#include <memory>
#include <vector>

#include "economy/slots/MoneyProducerVXT.h"
#include "framework/data_structures/BigNumber.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "world_objects/tutorial/TutorialLineVXT.h"

class CollectMoneyTutorial : public platform::RegisteredComponent<CollectMoneyTutorial> {
  public:
    using BigNumber = ZOVExtension::BigNumber;

    static constexpr char kCompletedKey[] = "completed_collect_money_tutorial";

    // The waiting money that brings the guide.
    BigNumber tutorialMoney;
    // The watched producers, in the player's house's slot order; filled once play starts.
    std::vector<platform::Handle<MoneyProducerVXT>> producers;
    // The pooled guide line, spawned under the guide (it goes with the guide's world).
    std::shared_ptr<platform::Prefab> lineTemplate;
    bool isShowing = false;
    bool isCompleted = false;
    platform::Handle<TutorialLineVXT> currentLine;
    platform::Handle<MoneyProducerVXT> currentProducer;

    // The stored completion, default false.
    static bool IsCompleted();
    static void SetIsCompleted(bool value);

    // The line to the producer, from the player.
    void ShowTutorial(MoneyProducerVXT* producer);
    // A watched producer was collected: the guide is done when it was the one the line points at.
    void CompleteTutorial(MoneyProducerVXT* producer);

  protected:
    void Start() override;
    void Update() override;

  private:
    platform::Routine IEWatchPlayerHouse();
};
