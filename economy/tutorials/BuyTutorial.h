#pragma once
// The buy guide: while the world's money covers the price of one kind of worker and fewer than showNumb of
// it have been bought, a guide line runs from the player to the nearest conveyor worker of that kind (the
// earliest spawned on ties). Below the price, or with no such worker on the belt, the line is cleared; once
// the bought count reaches showNumb it never shows again.
//
// The line is a guide line placed in the scene; the guide only aims and clears it. The nearest search
// reuses one buffer, so a steady frame allocates nothing.

#include <memory>
#include <vector>

#include "economy/datas/WorkerDataVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "framework/data_structures/BigNumber.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "world_objects/tutorial/TutorialLineVXT.h"

class BuyTutorial : public platform::RegisteredComponent<BuyTutorial> {
  public:
    using BigNumber = ZOVExtension::BigNumber;

    // The kind pointed at.
    std::shared_ptr<WorkerDataVXT> workerData;
    platform::Handle<TutorialLineVXT> line;
    // The guide shows while the bought count of workerData is below this.
    int showNumb = 1;
    // The world's money covers workerData's price.
    bool canShow = false;
    // The bought count is below showNumb.
    bool needShow = false;
    // The conveyor worker pointed at; none while the line is cleared.
    platform::Handle<WorkerVXT> buyingWorker;

    // The worlds' money-change event: the new total.
    void OnChangeMoney(const BigNumber& money);
    // The bought-count event: the record and its new count (only workerData's ID counts).
    void OnBoughtWorker(const WorkerDataVXT* data, int total);
    // No worker is pointed at, or it was bought, or it is back in its pool.
    bool NeedRefreshWorker() const;

  protected:
    void Start() override;
    void Update() override;

  private:
    void Clear();

    // The conveyor workers of the kind, refilled each frame.
    std::vector<WorkerVXT*> candidates_;
};
