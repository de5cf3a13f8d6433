/*
 * Walks a world's worker records and gathers their content faults as a list, logging each one as
 * it is found. CheckWorld first resolves the three lists, then runs the order and price rules on
 * the conveyor and the lucky boxes, while Collect gathers the records reachable from both into one
 * set without repeats. That set feeds the record rules and, last, the comparison with AllWorkers,
 * so it has to be complete before either runs. One Report is passed through every step; nothing
 * here changes a record or stops at the first fault.
 */
#include "economy/datas/WorkerContentCheck.h"

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>

#include "economy/datas/WorldWorkersExtension.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"

// Sections: reporting | records | lists | worlds.

namespace {

using platform::ContentError;
using ZOVExtension::BigNumber;

// ---------------------------------------------------------------------------------------------------------
// Reporting

// Records made in code have no file; their ID stands in for it.
std::string FileOf(const platform::ScriptableObject& record) {
    // The file path comes first because it is what a content editor can open; the ID needs the
    // cast, since a plain ScriptableObject has none.
    if (!record.contentPath().empty()) return record.contentPath();
    if (const auto* data = dynamic_cast<const ZOVExtension::BaseData*>(&record))
        return "(record '" + data->ID + "')";
    return "(record made in code)";
}

std::string Number(float value) {
    // A stream writes 0.5 as "0.5", where std::to_string would pad it to "0.500000".
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Count(size_t count, const char* noun) {
    // Zero takes the plural too: "0 outcomes", "1 outcome", "2 outcomes".
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Collects faults instead of throwing, so one run shows them all. The errors keep the order in
// which the checks found them.
class Report {
  public:
    void Add(const platform::ScriptableObject& record, const std::string& field, const std::string& message) {
        errors.emplace_back(FileOf(record), field, message);
        platform::Log::Error(errors.back().what());
    }
    std::vector<ContentError> errors;
};

// ---------------------------------------------------------------------------------------------------------
// Records

void CheckRecord(const WorkerDataVXT& data, Report& report) {
    // Written as a negated "above 0" so that NaN is reported as well; a plain "<= 0" would let it
    // through.
    if (!(data.SpawnConfigs.DistancePower > 0.0f))
        report.Add(data, "SpawnConfigs.DistancePower",
                   "is " + Number(data.SpawnConfigs.DistancePower) + ", must be above 0; read as 1");
    if (data.otherWorkers.size() > WorkerDataVXT::kMaxRareVariants)
        report.Add(data, "otherWorkers",
                   "has " + Count(data.otherWorkers.size(), "rare variant") +
                       ", at most four; only the first four can appear");
    // Runs over every entry, also those past the fourth that can't appear, so their faults still
    // show up.
    for (size_t i = 0; i < data.otherWorkers.size(); ++i) {
        const auto& variant = data.otherWorkers[i];
        const std::string field = "otherWorkers[" + std::to_string(i) + "]";
        // An empty entry still uses up its place in GetRareData's weights: with the first entry
        // empty, the second keeps weight 10 rather than moving up to 20. An Index fault is filed
        // against the variant's own record, not the base's, because that is the one to edit. The
        // Index matters since CanBotBuy reads it from the record it is handed: with highest bought
        // 3 and MaxLevelGap 2, a base at 5 passes while its variant marked 7 is refused.
        if (!variant)
            report.Add(data, field, "empty entry; skipped");
        else if (variant->Index != data.Index)
            report.Add(*variant, "Index",
                       "is " + std::to_string(variant->Index) + " but it stands in for '" + data.ID +
                           "' at position " + std::to_string(data.Index));
    }
    // A single lucky outcome is enough to exempt a record from the income rule, even though a box
    // needs two to be offered.
    if (data.luckyWorkers.empty() && !(data.Income > BigNumber::Zero))
        report.Add(data, "Income", "is " + data.Income.ToString() + "; every worker earns something");
    if (data.halloweenWorker && data.halloweenWorker->Index != data.Index)
        report.Add(*data.halloweenWorker, "Index",
                   "is " + std::to_string(data.halloweenWorker->Index) + " but it stands in for '" + data.ID +
                       "' at position " + std::to_string(data.Index));
    for (size_t i = 0; i < data.luckyWorkers.size(); ++i) {
        const auto& entry = data.luckyWorkers[i];
        const std::string field = "luckyWorkers[" + std::to_string(i) + "]";
        if (!entry.luckyWorker) report.Add(data, field + ".luckyWorker", "empty entry");
        // Zero is allowed: it is a valid weight that never wins.
        if (entry.Ratio < 0) report.Add(data, field + ".Ratio", "is negative");
    }
}

// Every record a world's conveyor can show (with what its lucky boxes turn into), each once.
void Collect(const std::shared_ptr<WorkerDataVXT>& data, std::vector<std::shared_ptr<WorkerDataVXT>>& out,
             std::unordered_set<const WorkerDataVXT*>& seen) {
    // The record is marked as seen before its links are followed, so variants or outcomes that
    // point back to it end the recursion instead of looping. Identity is the pointer, not the ID:
    // two records sharing an ID are both kept.
    if (!data || !seen.insert(data.get()).second) return;
    out.push_back(data);
    for (const auto& variant : data->otherWorkers) Collect(variant, out, seen);
    Collect(data->halloweenWorker, out, seen);
    for (const auto& entry : data->luckyWorkers) Collect(entry.luckyWorker, out, seen);
}

// ---------------------------------------------------------------------------------------------------------
// Lists

// The typed list, or none with the fault reported on the world's field.
std::shared_ptr<ListWorkerDataVXT> ListOf(const WorldDataVXT& world, const char* field,
                                          const std::shared_ptr<ZOVExtension::BaseData>& held,
                                          Report& report) {
    if (!held) {
        report.Add(world, field, "no worker list; nothing spawns from it");
        return nullptr;
    }
    // The world holds its lists as plain BaseData, so content can name a record of the wrong type;
    // the cast is where that comes out.
    auto list = std::dynamic_pointer_cast<ListWorkerDataVXT>(held);
    if (!list) {
        // typeid on a reference to a polymorphic object gives the type the record really has,
        // which is the name the message needs.
        const ZOVExtension::BaseData& actual = *held;
        std::string type = platform::TypeRegistry::Instance().NameOf(typeid(actual));
        report.Add(world, field,
                   "names a " + (type.empty() ? std::string("record") : type) +
                       ", not a ListWorkerDataVXT; nothing spawns from it");
        return nullptr;
    }
    // An empty list is reported but still returned, unlike a missing one. The later loops then
    // simply find nothing, except that an empty AllWorkers makes CheckSlotLookup report each
    // collected record as lacking.
    if (list->Datas.empty()) report.Add(*list, "Datas", "the list is empty; nothing spawns from it");
    for (size_t i = 0; i < list->Datas.size(); ++i)
        if (!list->Datas[i]) report.Add(*list, "Datas[" + std::to_string(i) + "]", "empty entry; skipped");
    return list;
}

void CheckConveyor(const ListWorkerDataVXT& workers, Report& report) {
    // Empty entries count towards the size, so the records after them keep their positions.
    const int count = static_cast<int>(workers.Datas.size());
    for (int i = 0; i < count; ++i) {
        const auto& data = workers.Datas[static_cast<size_t>(i)];
        if (!data) continue;
        if (data->Index != i)
            report.Add(*data, "Index",
                       "is " + std::to_string(data->Index) + " but the record stands at position " +
                           std::to_string(i) + " of " + FileOf(workers));
        // Works from Index, as the queries do, not from the loop position. Index 2 with
        // HighestOffset 3 gives -1 and is reported; in a list of 10, Index 9 with HighestOffset -1
        // gives 10 and is reported too. With UseIncome on the offset plays no part, so it is not
        // judged.
        const int expected = data->Index - data->SpawnConfigs.HighestOffset;
        if (!data->SpawnConfigs.UseIncome && (expected < 0 || expected >= count))
            report.Add(*data, "SpawnConfigs.HighestOffset",
                       "puts the expected worker at position " + std::to_string(expected) +
                           ", outside the conveyor list; clamped to it");
    }
}

// A variant stands in for its base on the belt, where the generator chose the base by its price: it costs
// at least the base and less than the record two places up (where the ladder has one).
void CheckVariantPrice(const WorkerDataVXT& variant, const WorkerDataVXT& base,
                       const ListWorkerDataVXT& workers, Report& report) {
    // A price equal to the base's passes. A variant below its base gets this one fault and skips
    // the upper bound.
    if (variant.Price < base.Price) {
        report.Add(variant, "Price",
                   variant.Price.ToString() + " is below the " + base.Price.ToString() + " of '" + base.ID +
                       "', whose place it takes; buying it would mark '" + base.ID + "' as bought for less");
        return;
    }
    // A negative Index wraps in the cast (-1 ends up as 1 here), so the sign test on the next line
    // must come before any use of this value. For a base at 4 the bound is record 6: if the base
    // costs 100 and record 6 costs 400, a variant may cost from 100 up to just under 400. The last
    // two places of the list have no upper bound.
    const size_t up = static_cast<size_t>(base.Index) + 2;
    if (base.Index < 0 || up >= workers.Datas.size() || !workers.Datas[up]) return;
    const WorkerDataVXT& bound = *workers.Datas[up];
    if (variant.Price >= bound.Price)
        report.Add(variant, "Price",
                   variant.Price.ToString() + " is not below the " + bound.Price.ToString() + " of '" +
                       bound.ID + "', two places above '" + base.ID + "', whose place it takes");
}

void CheckLadder(const ListWorkerDataVXT& workers, Report& report) {
    const WorkerDataVXT* previous = nullptr;
    for (const auto& data : workers.Datas) {
        if (!data) continue;
        // Equal neighbours are a fault here, as the price has to rise strictly.
        if (previous && !(data->Price > previous->Price))
            report.Add(*data, "Price",
                       data->Price.ToString() + " is not above the " + previous->Price.ToString() + " of '" +
                           previous->ID + "' before it; the conveyor goes by rising price");
        // Moves on even after a fault, so each record is measured against its direct predecessor:
        // for 10, 50, 30, 40 the 30 is reported and the 40 is not. Empty entries are stepped over.
        previous = data.get();
        for (const auto& variant : data->otherWorkers)
            if (variant) CheckVariantPrice(*variant, *data, workers, report);
        if (data->halloweenWorker) CheckVariantPrice(*data->halloweenWorker, *data, workers, report);
    }
}

void CheckLuckyBoxes(const ListWorkerDataVXT& luckys, Report& report) {
    const WorkerDataVXT* previous = nullptr;
    for (const auto& box : luckys.Datas) {
        if (!box) continue;
        if (!box->IsLuckyBox())
            report.Add(*box, "luckyWorkers",
                       "has " + Count(box->luckyWorkers.size(), "outcome") +
                           "; a lucky box needs at least two, so it is never offered as one");
        // Equal prices are fine for boxes, unlike on the conveyor.
        if (previous && box->Price < previous->Price)
            report.Add(*box, "Price",
                       "below the price of the lucky box before it; the boxes go by ascending price");
        previous = box.get();
    }
}

void CheckSlotLookup(const ListWorkerDataVXT& all, const std::vector<std::shared_ptr<WorkerDataVXT>>& records,
                     Report& report) {
    std::set<std::string> ids;
    for (const auto& data : all.Datas) {
        if (!data) continue;
        // IDs must be unique because saved keys are built from them; two records with one ID would
        // share a single bought count.
        if (!ids.insert(data->ID).second)
            report.Add(*data, "ID",
                       "'" + data->ID + "' is used twice in " + FileOf(all) + "; stored keys collide");
    }
    // Matches by ID, and files one fault per lacking record against the list, since that is where
    // the entry has to be added.
    for (const auto& data : records)
        if (!all.Has(data->ID))
            report.Add(all, "Datas", "lacks '" + data->ID + "'; a slot that saved it cannot bring it back");
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Worlds

std::vector<ContentError> WorkerContentCheck::CheckWorld(const WorldDataVXT& world) {
    Report report;
    const auto workers = ListOf(world, "Workers", world.Workers, report);
    const auto all = ListOf(world, "AllWorkers", world.AllWorkers, report);
    const auto luckys = ListOf(world, "AllLuckys", world.AllLuckys, report);

    std::vector<std::shared_ptr<WorkerDataVXT>> records;
    // Shared by both Collect passes, so a worker found on the conveyor and again inside a lucky
    // box is checked once.
    std::unordered_set<const WorkerDataVXT*> seen;
    if (workers) {
        CheckConveyor(*workers, report);
        CheckLadder(*workers, report);
        for (const auto& data : workers->Datas) Collect(data, records, seen);
    }
    if (luckys) {
        CheckLuckyBoxes(*luckys, report);
        for (const auto& data : luckys->Datas) Collect(data, records, seen);
    }
    // The record rules cover what the conveyor can show; AllWorkers is checked for holding all of it.
    for (const auto& data : records) CheckRecord(*data, report);
    // Skipped without a usable AllWorkers: ListOf has already reported that, and a fault for each
    // record would bury it.
    if (all) CheckSlotLookup(*all, records, report);
    // The move has to be spelled out: a member of a local is not moved on return by itself, and
    // the vector would be copied.
    return std::move(report.errors);
}

std::vector<ContentError> WorkerContentCheck::CheckWorlds(const ListWorldDataVXT& worlds) {
    std::vector<ContentError> errors;
    for (const auto& world : worlds.Datas) {
        if (!world || world->CommingSoon) continue;
        // Each world is checked on its own, so a faulty record used by two worlds appears twice in
        // the result.
        auto found = CheckWorld(*world);
        errors.insert(errors.end(), found.begin(), found.end());
    }
    return errors;
}
