/*
 * Drives the game frame by frame: the player pushes its input, the game steps, the table watches,
 * and then the checks and the CSV row follow if they are due. The due times and the theft count
 * are members, so a later Play call carries on where the last one stopped. The CSV columns are
 * functions read afresh for every row.
 */
#include "tests/support/SoakRun.h"

#include "economy/bots/PlayerBot.h"
#include "economy/datas/WorldWorkersExtension.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "platform/core/Time.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"

namespace soak {

// Both schedules start at the current game time, so the first frame played is already checked and
// sampled.
SoakRun::SoakRun(SoakGame& game, ScriptedPlayer& player, InvariantTable& table)
    : game_(game), player_(player), table_(table), nextCheck_(game.Time()), nextSample_(game.Time()) {
    workersOwned = [] { return static_cast<double>(PlayerWorkers()); };
    steals = [this] { return static_cast<double>(steals_); };
    highestLevel = [] {
        const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
        const auto workers = WorldWorkersExtension::Workers(loader ? loader->currentWorld().get() : nullptr);
        const auto best = workers ? workers->GetHighestBought() : nullptr;
        return best ? static_cast<double>(best->Index) : 0.0;
    };
}

void SoakRun::AddBotColumns() {
    const auto bots = platform::FindObjectsOfType<StealBot::PlayerBot>();
    for (size_t i = 0; i < bots.size(); ++i) {
        // Keeps the bot's index and looks the bots up again for each row, so no pointer outlives
        // its bot. An index past the bots now found, or a bot without a house, gives 0. Call it
        // before WriteHeader, which names just the columns present by then.
        extraColumns.push_back({"bot" + std::to_string(i + 1) + "_workers", [i]() -> double {
                                    const auto now = platform::FindObjectsOfType<StealBot::PlayerBot>();
                                    const IBotHouse* house = i < now.size() ? now[i]->House() : nullptr;
                                    int workers = 0;
                                    for (int k = 0; house && k < house->SlotCount(); ++k)
                                        workers += house->SlotHasWorker(k) ? 1 : 0;
                                    return workers;
                                }});
    }
}

// Compares each slot with the previous check. Stealing at second 10, then at second 11 not
// stealing and empty, counts one theft; if the worker is still seated at 11, the attempt failed
// and nothing is counted.
void SoakRun::CountSteals() {
    const WorkerHouseVXT* home = WorkerHouseVXT::PlayerHouse();
    if (!home) return;
    // Keeps the flags of known slots and starts new ones at not stealing.
    stealing_.resize(home->slots.size(), 0);
    for (size_t i = 0; i < home->slots.size(); ++i) {
        const WorkerSlotVXT* slot = home->slots[i].Get();
        const bool now = slot && slot->IsStealing;
        if (stealing_[i] && !now && slot && !slot->HasWorker()) ++steals_;
        stealing_[i] = now;
    }
}

void SoakRun::WriteHeader(std::ostream& csv) const {
    csv << "time,money,earned,workers_owned,steals,highest_level";
    for (const Column& c : extraColumns) csv << ',' << c.name;
    csv << '\n';
}

void SoakRun::WriteRow(std::ostream& csv) const {
    const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    const auto world = loader ? loader->currentWorld() : nullptr;
    csv << timeOffset + game_.Time() << ',' << (world ? world->Money().ToDouble() : 0.0) << ','
        << (world ? world->TotalMoneyEarned().ToDouble() : 0.0) << ',' << workersOwned() << ',' << steals()
        << ',' << highestLevel();
    for (const Column& c : extraColumns) csv << ',' << c.value();
    csv << '\n';
}

std::string SoakRun::Play(double seconds, std::ostream* csv, double sampleSeconds) {
    // The end is in game time, so frames in which that time stands still do not use up the
    // seconds.
    const double end = game_.Time() + seconds;
    while (game_.Time() < end) {
        player_.BeforeFrame(game_.FrameSeconds());
        game_.Step();
        table_.Watch();
        // Every simulated second, and every real second while a popup holds the game.
        const double real = platform::Time::unscaledTimeAsDouble();
        const bool paused = platform::Time::timeScale() == 0.0f;
        if (game_.Time() >= nextCheck_ || (paused && real >= nextRealCheck_)) {
            // Moves on by a fixed second, so a check due at 5.0 but made at 5.01 is followed by
            // one at 6.0. A check made by real time during a pause leaves this schedule alone.
            if (game_.Time() >= nextCheck_) nextCheck_ += 1.0;
            nextRealCheck_ = real + 1.0;
            ++checks_;
            CountSteals();
            std::string failure = table_.Check(game_.Time(), game_.Seed());
            if (!failure.empty()) return failure;
        }
        if (csv && game_.Time() >= nextSample_) {
            nextSample_ += sampleSeconds;
            WriteRow(*csv);
        }
    }
    return {};
}

}  // namespace soak
