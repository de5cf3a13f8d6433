#pragma once
// The checks a soak run makes every simulated second: a table of named invariants, each returning the text
// of its first failure (empty while it holds). The first broken one is reported with its name, the game
// time and the seed, so the run can be repeated to that point.
//
// The game's own invariants come from StandardInvariants(); the parts still to come (the houses' slots and
// the store's slot keys, the rival bots' states) add theirs to the same table with Add().

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/data_structures/BigNumber.h"
#include "platform/core/Event.h"

namespace soak {

class SoakGame;

struct Invariant {
    std::string name;
    std::function<std::string()> check;
};

class InvariantTable {
  public:
    void Add(std::string name, std::function<std::string()> check);
    // The first broken invariant as "invariant '<name>' broke at <t> s of game time (seed <s>): <text>",
    // or empty.
    std::string Check(double gameTime, uint32_t seed) const;
    const std::vector<Invariant>& Invariants() const { return invariants_; }

  private:
    std::vector<Invariant> invariants_;
};

// Money of the world being played, accounted from the world record's events: every rise of the total must
// be a Get of the same amount (a collection, sale or reward), every fall a spend; and the stored total must
// equal the start plus what was got minus what was spent. A write of the money behind the record's back
// (no event, or a rise with no Get) breaks it.
class MoneyLedger {
  public:
    using BigNumber = ZOVExtension::BigNumber;
    MoneyLedger();

    // Follows the world being played; a new world starts a new account.
    std::string Check();
    const BigNumber& Got() const { return got_; }
    const BigNumber& Spent() const { return spent_; }
    long Gets() const { return gets_; }
    long Spends() const { return spends_; }

  private:
    void Attach();

    void OnChange(const BigNumber& total);
    void OnGet(const BigNumber& amount);

    bool attached_ = false;
    std::string worldId_;
    BigNumber start_, last_, got_, spent_, expected_;
    // A rise of the total waits for the Get that explains it (raised right after it).
    bool pendingRise_ = false;
    BigNumber riseFrom_, riseTo_;
    long gets_ = 0, spends_ = 0;
    std::string fault_;
    platform::EventToken changed_, gotten_;
};

// "Same state" of a run, for determinism: the frame count, the player's place and turn, the world's money
// and earnings, the conveyor's workers (data and place), as an FNV-1a hash of their exact bits.
uint64_t StateHash();

// What a restart must bring back, read from the live game by name: the money and earnings of the world
// being played now (exact bits). The player's house slots add their entries here once they exist.
std::map<std::string, std::string> LiveSnapshot();
// The first entry in which two snapshots differ ("" when none), as "<name>: <before> became <after>".
std::string SnapshotDifference(const std::map<std::string, std::string>& before,
                               const std::map<std::string, std::string>& after);

// Bit-exact comparison of two amounts (there is deliberately no equality operator on BigNumber).
bool SameAmount(const ZOVExtension::BigNumber& a, const ZOVExtension::BigNumber& b);
// Equal to a relative 1e-9: a fall is seen only as the difference of two totals, so a long account of
// them may differ from the stored total in the last bits.
bool NearAmount(const ZOVExtension::BigNumber& a, const ZOVExtension::BigNumber& b);

// The invariants that hold in the game as it stands: the money ledger, no error lines but the allowed
// ones, the player and the workers at finite places inside the town, no worker left on the belt past its
// trip, a bounded number of workers.
struct StandardChecks {
    std::shared_ptr<MoneyLedger> ledger;
    // Texts of error lines that are expected (a part of the line).
    std::vector<std::string> allowedErrors;
};
void AddStandardInvariants(InvariantTable& table, const SoakGame& game, StandardChecks& checks);

}  // namespace soak
