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
#include "play_flow/datas/WorldDataVXT.h"

namespace soak {

class SoakGame;

struct Invariant {
    std::string name;
    std::function<std::string()> check;
};

class InvariantTable {
  public:
    void Add(std::string name, std::function<std::string()> check);
    // Something an invariant must see every frame (a callback that runs and is gone within one); the run
    // calls Watch() after each frame.
    void AddWatcher(std::function<void()> watcher);
    void Watch() const;
    // The first broken invariant as "invariant '<name>' broke at <t> s of game time (seed <s>): <text>",
    // or empty.
    std::string Check(double gameTime, uint32_t seed) const;
    const std::vector<Invariant>& Invariants() const { return invariants_; }

  private:
    std::vector<Invariant> invariants_;
    std::vector<std::function<void()>> watchers_;
};

// Money of each world, accounted from the world record's events while that world is played: every change
// of the total must be a Get (with its source) or a Spend of exactly the difference from the last total
// reported, and the stored total must equal start + collected + sold + rewards + other - spent, replayed in
// the record's own order so the equality is exact to the bit. A write of the money behind the record's back
// shows either as a stored total that is not the last one reported or as a Get or Spend that started from
// another total. Each world keeps its own account: when play comes back to a world, its stored money must
// still be the last total it reported when it was left.
class MoneyLedger {
  public:
    using BigNumber = ZOVExtension::BigNumber;
    MoneyLedger();

    // Follows the world being played, switching to its account (a new one on a first visit).
    std::string Check();
    // Over every world's account.
    BigNumber Collected() const;
    BigNumber Sold() const;
    BigNumber Rewards() const;
    BigNumber Other() const;
    BigNumber Spent() const;
    long Gets() const;
    long Spends() const;
    // Worlds with an account.
    size_t Worlds() const { return accounts_.size(); }

  private:
    struct Account {
        // expected is the start with every Get added and every Spend taken in turn; earned the same for
        // the lifetime earnings, which only Gets move.
        BigNumber start, last, expected, earned;
        BigNumber collected, sold, rewards, other, spent;
        long gets = 0, spends = 0;
    };
    // The played world's account, switched to when the played world has changed (none without a world).
    // checkStored: a world played before must come back with the money it was left with.
    Account* Played(bool checkStored);
    void Switch(const std::string& worldId, bool checkStored);

    void OnChange(const BigNumber& total);
    void OnGet(const BigNumber& amount, MoneySource source);
    void OnSpend(const BigNumber& amount);
    std::string Describe(const Account& a) const;
    BigNumber Sum(BigNumber Account::*part) const;

    std::map<std::string, Account> accounts_;
    std::string worldId_;  // the account events go to
    // A change of the total waits for the Get or Spend that explains it (raised right after it).
    bool pending_ = false;
    BigNumber pendingTotal_;
    // An account opened by a change of its world's money, waiting for the Get or Spend of that change.
    bool adopting_ = false;
    std::string fault_;
    platform::EventToken changed_, gotten_, spendToken_;
};

struct OfferCounts;

// "Same state" of a run, for determinism: the frame count, the player's place and turn, the world's money
// and earnings, the conveyor's workers (data and place) and the player's slots (worker and money), as an
// FNV-1a hash of their exact bits.
uint64_t StateHash();

// What a restart must bring back, read from the live game by name: the money and earnings of the world
// being played now (exact bits) and each of the player's slots ("slot <ID> worker", "slot <ID> money").
std::map<std::string, std::string> LiveSnapshot();
// The first entry in which two snapshots differ ("" when none), as "<name>: <before> became <after>".
std::string SnapshotDifference(const std::map<std::string, std::string>& before,
                               const std::map<std::string, std::string>& after);

// SnapshotDifference for a restart: the slots' producers earn from the first frames of play, so a slot's
// money must come back no less than it was at the quit; every other entry exactly.
std::string RestartDifference(const std::map<std::string, std::string>& atQuit,
                              const std::map<std::string, std::string>& afterStart);
// Bit-exact comparison of two amounts (there is deliberately no equality operator on BigNumber).
bool SameAmount(const ZOVExtension::BigNumber& a, const ZOVExtension::BigNumber& b);

// The invariants that hold in the game as it stands: the money ledger, no error lines but the allowed
// ones, the player and the workers at finite places inside the world being played, no worker left on the
// belt past its trip, a bounded number of workers, and each booster's effect on exactly while the booster
// manager holds it active.
struct StandardChecks {
    std::shared_ptr<MoneyLedger> ledger;
    std::shared_ptr<OfferCounts> offers;
    // Texts of error lines that are expected (a part of the line).
    std::vector<std::string> allowedErrors;
    // A rival bot in one state (patrol aside) longer than this is stuck: every errand of a bot gives up
    // an unreachable point after half a minute and picks again.
    double botStateSeconds = 120.0;
    // A patrolling bot picks a new point every few seconds; one that has not moved for this long is stuck.
    double botStillSeconds = 60.0;
};
// Also adds the economy's (AddEconomyInvariants) and the offers' (AddOfferInvariants).
void AddStandardInvariants(InvariantTable& table, const SoakGame& game, StandardChecks& checks);

// The economy's invariants, read through the houses', slots', carriers' and bots' public faces:
// - "worker conservation": every bought worker alive is in exactly one place, a slot of one house or one
//   carrier; a sold or recycled one is in none; nothing unbought sits in a slot or is carried;
// - "slot consistency": a locked slot, one being stolen from and one opening a lucky box hold no worker, an
// empty slot
//   or a box earns nothing, and the store's "slot_worker_id_"/"slot_worker_money_" keys of the player's
//   slots hold the live worker and its producer's money;
// - "bots make progress": no rival bot stays in one state (or patrols on the spot) past the bounds.
void AddEconomyInvariants(InvariantTable& table, const SoakGame& game, const StandardChecks& checks);

// What the offers add up to, for a run's report.
struct OfferCounts {
    long missedOffers = 0, missedGranted = 0, missedRefused = 0;
    long bonusOffers = 0, bonusPaid = 0;
    ZOVExtension::BigNumber bonusMoney;
};

// The offers' invariants:
// - "never paused long": the game is never held at time scale 0 for more than a minute of real time;
// - "offers finish once": each missed-worker offer's finish runs exactly once (true only with its worker
//   seated in the player's house and its bought count one higher), each bonus-money popup's close callback
//   runs once, and no offer is left "showing" with no popup open;
// - "bonus money is a reward": the bonus-money popup pays at most once per opening, exactly its base times
//   the highlighted multiplier (times its bonus for "get more"), as a reward.
// The counts are kept in `counts` (which must outlive the table).
void AddOfferInvariants(InvariantTable& table, const SoakGame& game,
                        const std::shared_ptr<OfferCounts>& counts);

// The player's slots as a restart must bring them back, by the slot saver's ID: the worker's record ID
// (the one being carried off for a slot under theft: the store keeps it until the theft ends; the box for a
// slot opening one: it stays stored until the worker drawn sits down) and the producer's money.
struct SlotState {
    std::string saverId;
    std::string workerId;
    ZOVExtension::BigNumber money;
};
std::vector<SlotState> PlayerSlots();
// Workers seated in the player's house, and rival bots' deliveries seen so far (from their houses).
int PlayerWorkers();

}  // namespace soak
