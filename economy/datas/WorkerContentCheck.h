#pragma once
// The check of a world's worker catalogue, run when a world's conveyor starts. Each fault names the content
// file of the record at fault and the field, and is logged as an error. The game then goes on with the
// fallback each rule states:
//   a missing or empty list             - nothing spawns from it (no lucky boxes for an empty AllLuckys)
//   an empty entry                      - skipped
//   Index not the conveyor position     - reported only; queries use Index
//   a conveyor price not above the one  - reported only; the buying-power walk assumes rising prices
//     before it
//   a worker that earns nothing         - reported only (a record with lucky outcomes is a box, and
//                                         earns nothing)
//   a rare or seasonal variant priced   - reported only; one cheaper than its base marks the base as
//     below its base, or at or above      bought for less, one past two levels up is out of reach where it
//     the record two places up            is shown
//   SpawnConfigs.DistancePower <= 0     - read as 1
//   SpawnConfigs.HighestOffset outside  - the expected worker is clamped to the list
//   more than four rare variants        - only the first four appear
//   a lucky box with fewer than two     - never offered as a lucky box
//     outcomes
//   lucky boxes not by ascending Price  - reported only
//   a worker missing from AllWorkers    - reported only (its saved slots cannot come back)

#include <vector>

#include "platform/content/ContentError.h"
#include "play_flow/datas/ListWorldDataVXT.h"
#include "play_flow/datas/WorldDataVXT.h"

class WorkerContentCheck {
  public:
    // The faults of one world's catalogue, logged.
    static std::vector<platform::ContentError> CheckWorld(const WorldDataVXT& world);
    // The faults of every world that can be entered (worlds still coming soon have no catalogue yet).
    static std::vector<platform::ContentError> CheckWorlds(const ListWorldDataVXT& worlds);
};
