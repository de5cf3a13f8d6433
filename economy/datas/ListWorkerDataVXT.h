#pragma once
// An ordered list of worker records, and the queries that measure the player's progress in a world. A
// world holds three: its conveyor roster (ordered by Index, position 0 the cheapest and the starting
// worker), every worker that may sit in a slot, and its lucky boxes ordered by price.
//
// Every query treats a record's Index as its list position (the content check reports records where the
// two differ). On an empty list the queries give none, or an empty list.

#include <memory>
#include <vector>

#include "economy/datas/WorkerDataVXT.h"
#include "framework/datas/ListBaseData.h"
#include "play_flow/datas/IWorkerCatalogue.h"

class ListWorkerDataVXT : public ZOVExtension::ListBaseData<WorkerDataVXT>, public IWorkerCatalogue {
  public:
    // GetHighestBought's Index; 0 for an empty list. The application manager's interstitial gate reads it.
    int HighestBoughtIndex() const override;
    // GetBotBuyableWorkers as the play flow reads it.
    std::vector<std::shared_ptr<ZOVExtension::BaseData>> BotBuyableWorkers() const override;
    // The last record from position 1 up that IsBought; the record at position 0 when none is, bought or
    // not. None for an empty list.
    std::shared_ptr<WorkerDataVXT> GetHighestBought() const;
    // The record one place above the highest bought, the last one at the top of the list.
    std::shared_ptr<WorkerDataVXT> GetNextBuyWorker() const;
    // In list order, the records whose Index lies from the highest bought Index to that + MaxLevelGap, both
    // ends included: what rival bots fill their houses from.
    std::vector<std::shared_ptr<WorkerDataVXT>> GetBotBuyableWorkers() const;
    // Whether a rival bot may take a conveyor worker of this record: its Index is at most the highest bought
    // Index + MaxLevelGap (no lower bound). False for none.
    bool CanBotBuy(const WorkerDataVXT* data) const;

    // How far above the player's highest bought worker the rival bots may buy.
    int MaxLevelGap = 0;
};
