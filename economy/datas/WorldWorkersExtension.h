#pragma once
// A world's worker catalogue, typed. The world record holds its three lists by their base because the
// world layer sits below the economy; these read them as worker lists.

#include <memory>

#include "economy/datas/ListWorkerDataVXT.h"
#include "play_flow/datas/WorldDataVXT.h"

class WorldWorkersExtension {
  public:
    // The conveyor roster, ordered by Index. None when the world is none, has no list, or names a record
    // that is not a worker list (the content check reports those).
    static std::shared_ptr<ListWorkerDataVXT> Workers(const WorldDataVXT* world) {
        return world ? std::dynamic_pointer_cast<ListWorkerDataVXT>(world->Workers) : nullptr;
    }
    // Every worker that may sit in a slot, looked up by ID when saved slots load.
    static std::shared_ptr<ListWorkerDataVXT> AllWorkers(const WorldDataVXT* world) {
        return world ? std::dynamic_pointer_cast<ListWorkerDataVXT>(world->AllWorkers) : nullptr;
    }
    // The lucky boxes, ordered by ascending Price.
    static std::shared_ptr<ListWorkerDataVXT> AllLuckys(const WorldDataVXT* world) {
        return world ? std::dynamic_pointer_cast<ListWorkerDataVXT>(world->AllLuckys) : nullptr;
    }
};
