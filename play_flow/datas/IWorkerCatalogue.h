#pragma once
// What the play flow reads of a world's conveyor roster. The roster is an economy record (a higher layer)
// held by the world as its base; the roster implements this.

#include <memory>
#include <vector>

#include "framework/datas/BaseData.h"

class IWorkerCatalogue {
  public:
    // The Index of the highest bought worker: scanning from the end down to the second record, the first
    // record's when none is bought; 0 for an empty roster.
    virtual int HighestBoughtIndex() const = 0;
    // The worker records a rival bot may buy (the bots' window above the highest bought worker), in roster
    // order; the world manager hands them to every bot house it fills.
    virtual std::vector<std::shared_ptr<ZOVExtension::BaseData>> BotBuyableWorkers() const = 0;

  protected:
    ~IWorkerCatalogue() = default;
};
