#pragma once
// The bar over a worker: its name in its quality colour, its price, its income per second (or, for a lucky
// box, the wait before it can be opened, counting down once the box sits in a slot of the player) and its
// rarity label (a colour-cycling label for the two special tiers).
//
// Lives on the pooled worker template; the countdown is a widget of the screens, reached through
// ICountDownGroup.

#include <functional>
#include <string>

#include "economy/datas/WorkerDataVXT.h"
#include "platform/content/InterfaceRef.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ICountDownGroup.h"

class WorkerInforBarVXT : public platform::RegisteredComponent<WorkerInforBarVXT> {
  public:
    static constexpr char kReadyText[] = "Ready";

    // Scene fields: world-space texts, the two special rarity labels, the countdown.
    platform::Handle<platform::Text> nameText;
    platform::Handle<platform::Text> priceText;
    platform::Handle<platform::Text> incomeText;
    platform::Handle<platform::Text> rarityText;
    platform::Handle<platform::GameObject> godText;
    platform::Handle<platform::GameObject> halloweenText;
    platform::InterfaceRef<ZOVExtension::GUI::ICountDownGroup> countDown;
    // Seconds a lucky box waits before it can be opened; 0 for an ordinary worker.
    float timeReady = 0.0f;

    void SetData(const WorkerDataVXT& workerData);
    // A lucky box only: counts timeReady down, then shows "Ready" and runs callback. A new countdown
    // replaces the running one (whose callback then never runs).
    void CountDownTimeReady(const WorkerDataVXT& workerData, std::function<void()> callback);
    // Ends a running countdown at once and shows "Ready".
    void Ready();
    // Ends a running countdown without showing anything; its callback never runs.
    void StopCountDown();

    // The label of a rarity: the member's own name ("Common" ... "Halloween").
    static const char* RarityName(Rarity rarity);
    // Whole seconds as "mm:ss" (seconds truncated).
    static std::string ReadyTimeText(float seconds);

  private:
    ZOVExtension::GUI::ICountDownGroup* CountDownGroup() const;
};
