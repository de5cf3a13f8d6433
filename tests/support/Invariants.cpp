/*
 * Keeps named checks on a running game and reports the first that breaks, as text with the game
 * time and seed; an empty string means a check held. The money ledger listens to the world
 * record's events, keeps an account per world, and compares its own sums with the stored money
 * when checked. It needs the change event before the Get or Spend it belongs to. Snapshots and the
 * state hash read the same live objects, to compare a game across a restart or one run with
 * another. AddStandardInvariants ties the checks to a game.
 */
#include "tests/support/Invariants.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>

#include "characters/player/PlayerVXT.h"
#include "economy/datas/WorkerDataVXT.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "play_flow/boosters/BoosterManagerVXT.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "tests/support/BoosterEffects.h"
#include "tests/support/SoakGame.h"

namespace soak {

using platform::Vector3;
using ZOVExtension::BigNumber;

namespace {

// Null both before the loader exists and while it has no current world, so callers test one
// pointer for either case.
std::shared_ptr<WorldDataVXT> World() {
    const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    return loader ? loader->currentWorld() : nullptr;
}

// Prints the raw base and exponent beside the readable form: these are what SameAmount compares,
// so two amounts that read alike can still be told apart in a failure.
std::string Text(const BigNumber& n) {
    return platform::Format("{0} ({1} e{2})", n.ToString(), n.baseValue, n.exponent);
}

// Inside the world being played: the town is 80 x 80 units around the origin, its ground a little below
// y 0; the course runs from its base camp (x -25 to 17, z from -25) along +z to its route's end (z 223),
// its pits 4 deep. Nothing stands above 30.
bool InWorld(const Vector3& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || p.y > 30.0f) return false;
    const auto world = World();
    const std::string id = world ? world->ID : std::string();
    if (id == "world_course")
        return p.x >= -25.0f && p.x <= 17.0f && p.z >= -25.0f && p.z <= 223.0f && p.y >= -5.0f;
    // Any ID but the course's gets the town's box, and so does having no world at all. A point at
    // z 200 is inside on the course and outside here.
    return std::abs(p.x) <= 40.0f && std::abs(p.z) <= 40.0f && p.y >= -2.0f;
}

std::string Where(const Vector3& p) {
    return platform::Format("({0}, {1}, {2})", p.x, p.y, p.z);
}

}  // namespace

void InvariantTable::Add(std::string name, std::function<std::string()> check) {
    invariants_.push_back({std::move(name), std::move(check)});
}

// Runs the checks in the order they were added and stops at the first failure. Checks after it
// don't run in that pass, so those that keep state between passes don't advance either.
std::string InvariantTable::Check(double gameTime, uint32_t seed) const {
    for (const Invariant& invariant : invariants_) {
        const std::string failure = invariant.check();
        if (!failure.empty())
            return platform::Format("invariant '{0}' broke at {1} s of game time (seed {2}): {3}",
                                    invariant.name, gameTime, seed, failure);
    }
    return {};
}

void InvariantTable::AddWatcher(std::function<void()> watcher) {
    watchers_.push_back(std::move(watcher));
}

void InvariantTable::Watch() const {
    for (const auto& watcher : watchers_) watcher();
}

// Exact, with no tolerance: both parts must match, so 10 e0 and 1 e1 count as different. The
// ledger therefore has to add and subtract the same amounts in the same order as the record, or
// rounding alone would look like a fault.
bool SameAmount(const BigNumber& a, const BigNumber& b) {
    return a.baseValue == b.baseValue && a.exponent == b.exponent;
}

// The handlers hold `this`, so the ledger must stay at one address while it is subscribed.
MoneyLedger::MoneyLedger() {
    changed_ = WorldDataVXT::OnChangeMoney.Subscribe([this](const BigNumber& total) { OnChange(total); });
    gotten_ = WorldDataVXT::OnGetMoney.Subscribe(
        [this](const BigNumber& amount, int, MoneySource source) { OnGet(amount, source); });
    spendToken_ = WorldDataVXT::OnSpendMoney.Subscribe([this](const BigNumber& amount) { OnSpend(amount); });
}

// Makes `worldId` the account being played, opening it on a first visit. `checkStored` is true
// when Check notices the new world and false when a money event does.
void MoneyLedger::Switch(const std::string& worldId, bool checkStored) {
    worldId_ = worldId;
    const auto world = World();
    if (accounts_.count(worldId)) {
        // Back in a world played before: nothing may have moved its money while it was left. A switch made
        // by a change of the money itself leaves the check to that change's Get or Spend, which must start
        // from the last total.
        const Account& a = accounts_[worldId];
        if (!checkStored) return;
        const BigNumber money = world ? world->Money() : BigNumber::Zero;
        // The first fault is kept: a later one is often only its consequence and would hide the
        // cause.
        if (fault_.empty() && !SameAmount(money, a.last))
            fault_ = "the money of " + worldId + " is " + Text(money) + " on coming back, not the " +
                     Text(a.last) + " it had when it was left";
        return;
    }
    Account& a = accounts_[worldId];
    // Opened by a change of the money itself: the stored total already holds it; the Get or Spend that
    // follows says what it was before.
    adopting_ = !checkStored;
    // With no change under way the stored money is the true start. When a change opened the
    // account these are provisional, and the Get or Spend that follows sets them again.
    a.start = a.last = a.expected = world ? world->Money() : BigNumber::Zero;
    a.earned = world ? world->TotalMoneyEarned() : BigNumber::Zero;
    a.collected = a.sold = a.rewards = a.other = a.spent = BigNumber::Zero;
}

// The account of the world in play, switching first if the world has changed since the last call.
// Null when there is no world.
MoneyLedger::Account* MoneyLedger::Played(bool checkStored) {
    const auto world = World();
    if (!world) return nullptr;
    if (world->ID != worldId_ || !accounts_.count(worldId_)) Switch(world->ID, checkStored);
    return &accounts_[worldId_];
}

std::string MoneyLedger::Describe(const Account& a) const {
    return "start " + Text(a.start) + " + collected " + Text(a.collected) + " + sold " + Text(a.sold) +
           " + rewards " + Text(a.rewards) + " + other " + Text(a.other) + " - spent " + Text(a.spent);
}

void MoneyLedger::OnChange(const BigNumber& total) {
    // Events are ignored until Check has opened the first account, and again once a fault is
    // recorded.
    if (accounts_.empty() || !fault_.empty()) return;
    Account* a = Played(false);
    if (!a) return;
    // A change still waiting here never got its Get or Spend. With a last total of 100, a change
    // to 120 and then one to 130, the fault names 100 to 120, the step that went unexplained.
    if (pending_) {
        fault_ = "the money " + std::string(pendingTotal_ > a->last ? "rose" : "fell") + " from " +
                 Text(a->last) + " to " + Text(pendingTotal_) + " with no Get or Spend of the amount";
        return;
    }
    // Only noted here: the total becomes the account's last one when a Get or Spend accounts for
    // it.
    pending_ = true;
    pendingTotal_ = total;
}

void MoneyLedger::OnGet(const BigNumber& amount, MoneySource source) {
    if (accounts_.empty() || !fault_.empty()) return;
    Account* a = Played(false);
    if (!a) return;
    if (!pending_) {
        fault_ = "a Get of " + Text(amount) + " left the money where it was";
        return;
    }
    // The account was opened by this very change, so its start is worked back. If a Get of 50 left
    // 150, the account opened at 150; start, last and expected become 100, and the steps below
    // bring the last two to 150 again. The earnings are wound back by the same amount for the same
    // reason.
    if (adopting_) {
        adopting_ = false;
        a->start = a->last = a->expected = pendingTotal_ - amount;
        if (const auto world = World()) a->earned = world->TotalMoneyEarned() - amount;
    }
    // The record adds the amount to the stored total: another sum means it did not start from the last
    // total it reported.
    if (!SameAmount(a->last + amount, pendingTotal_)) {
        fault_ = "a Get of " + Text(amount) + " took the money to " + Text(pendingTotal_) +
                 " from a stored " + Text(pendingTotal_ - amount) + ", not from the last total " +
                 Text(a->last) + ": the money was written behind the record's back";
        return;
    }
    pending_ = false;
    a->last = pendingTotal_;
    // `last` follows what the record reports while `expected` is built from the amounts alone, so
    // Check can compare the stored money with each.
    a->expected = a->expected + amount;
    a->earned = a->earned + amount;
    // The source only chooses which part grows. The parts let Describe explain a total: start 100,
    // collected 30, sold 20 and spent 40 should leave 110.
    switch (source) {
        case MoneySource::Collected:
            a->collected = a->collected + amount;
            break;
        case MoneySource::Sold:
            a->sold = a->sold + amount;
            break;
        case MoneySource::Reward:
            a->rewards = a->rewards + amount;
            break;
        case MoneySource::Other:
            a->other = a->other + amount;
            break;
    }
    ++a->gets;
}

// The mirror of OnGet, except that the earnings stay as they are: spending doesn't lower what was
// earned.
void MoneyLedger::OnSpend(const BigNumber& amount) {
    if (accounts_.empty() || !fault_.empty()) return;
    Account* a = Played(false);
    if (!a) return;
    if (!pending_) {
        fault_ = "a Spend of " + Text(amount) + " left the money where it was";
        return;
    }
    if (adopting_) {
        adopting_ = false;
        // Worked back upwards: if a Spend of 40 left 60, the account started at 100.
        a->start = a->last = a->expected = pendingTotal_ + amount;
    }
    if (!SameAmount(a->last - amount, pendingTotal_)) {
        fault_ = "a Spend of " + Text(amount) + " took the money to " + Text(pendingTotal_) +
                 " from a stored " + Text(pendingTotal_ + amount) + ", not from the last total " +
                 Text(a->last) + ": the money was written behind the record's back";
        return;
    }
    pending_ = false;
    a->last = pendingTotal_;
    a->expected = a->expected - amount;
    a->spent = a->spent + amount;
    ++a->spends;
}

std::string MoneyLedger::Check() {
    const auto world = World();
    if (!world) return {};
    // The first account opens at the first check; the events before it are the start-up's.
    const bool first = accounts_.empty();
    const Account* a = Played(true);
    if (first) return {};
    if (!fault_.empty()) return fault_;
    // A change and its Get or Spend must both have arrived by the time of a check. This failure
    // isn't stored as a fault, so a Get or Spend that comes later can still settle it.
    if (pending_)
        return "the money " + std::string(pendingTotal_ > a->last ? "rose" : "fell") + " from " +
               Text(a->last) + " to " + Text(pendingTotal_) + " with no Get or Spend of the amount";
    const BigNumber money = world->Money();
    // Finds money written with no event at all; the comparison with `expected` below finds a total
    // that the summed amounts don't explain.
    if (!SameAmount(money, a->last))
        return "the stored money " + Text(money) + " is not the last total the record reported, " +
               Text(a->last) + " (written behind the record's back)";
    if (!SameAmount(money, a->expected)) return "money " + Text(money) + " != " + Describe(*a);
    const BigNumber earned = world->TotalMoneyEarned();
    if (!SameAmount(earned, a->earned))
        return "earnings " + Text(earned) + " are not the start's plus every Get, " + Text(a->earned);
    return {};
}

// Adds one field, chosen by the member pointer, over the accounts of the worlds visited so far.
BigNumber MoneyLedger::Sum(BigNumber Account::*part) const {
    BigNumber sum = BigNumber::Zero;
    for (const auto& [id, a] : accounts_) sum = sum + a.*part;
    return sum;
}

BigNumber MoneyLedger::Collected() const {
    return Sum(&Account::collected);
}
BigNumber MoneyLedger::Sold() const {
    return Sum(&Account::sold);
}
BigNumber MoneyLedger::Rewards() const {
    return Sum(&Account::rewards);
}
BigNumber MoneyLedger::Other() const {
    return Sum(&Account::other);
}
BigNumber MoneyLedger::Spent() const {
    return Sum(&Account::spent);
}

// Counts accepted Gets only: those before the first check, or refused with a fault, are not in it.
long MoneyLedger::Gets() const {
    long n = 0;
    for (const auto& [id, a] : accounts_) n += a.gets;
    return n;
}

long MoneyLedger::Spends() const {
    long n = 0;
    for (const auto& [id, a] : accounts_) n += a.spends;
    return n;
}

// With no world the world, money and earned entries are left out, so a comparison reports them as
// gone rather than as zero.
std::map<std::string, std::string> LiveSnapshot() {
    std::map<std::string, std::string> values;
    if (const auto world = World()) {
        values["world"] = world->ID;
        values["money"] = Text(world->Money());
        values["earned"] = Text(world->TotalMoneyEarned());
    }
    for (const SlotState& slot : PlayerSlots()) {
        values["slot " + slot.saverId + " worker"] = slot.workerId;
        // Kept in the form TryParseValueString reads, because RestartDifference turns it back into
        // a number. The key's "slot " start and " money" end are also what it looks for.
        values["slot " + slot.saverId + " money"] = slot.money.ValueString();
    }
    return values;
}

// Names one difference only, in key order, with lost or changed entries ahead of new ones; empty
// when the maps are equal.
std::string SnapshotDifference(const std::map<std::string, std::string>& before,
                               const std::map<std::string, std::string>& after) {
    for (const auto& [name, value] : before) {
        const auto it = after.find(name);
        if (it == after.end()) return name + ": " + value + " is gone";
        if (it->second != value) return name + ": " + value + " became " + it->second;
    }
    for (const auto& [name, value] : after)
        if (!before.count(name)) return name + ": none became " + value;
    return {};
}

// Like SnapshotDifference, but the money waiting in a slot may have grown: 50 at quit and 70 after
// the start is accepted, 40 is reported. A slot money entry found only after the start is not
// reported.
std::string RestartDifference(const std::map<std::string, std::string>& atQuit,
                              const std::map<std::string, std::string>& afterStart) {
    auto slotMoney = [](const std::string& name) {
        return name.starts_with("slot ") && name.ends_with(" money");
    };
    std::map<std::string, std::string> exact, earning;
    for (const auto& [name, value] : atQuit) (slotMoney(name) ? earning : exact)[name] = value;
    std::map<std::string, std::string> now;
    for (const auto& [name, value] : afterStart)
        if (!slotMoney(name)) now[name] = value;
    if (std::string d = SnapshotDifference(exact, now); !d.empty()) return d;
    for (const auto& [name, value] : earning) {
        const auto it = afterStart.find(name);
        BigNumber before, after;
        if (it == afterStart.end()) return name + ": " + value + " is gone";
        // Text that doesn't parse counts as a difference. The order matters: the amounts are
        // compared only once both have been read.
        if (!BigNumber::TryParseValueString(value, before) ||
            !BigNumber::TryParseValueString(it->second, after) || after < before)
            return name + ": " + value + " became " + it->second;
    }
    return {};
}

// Equal hashes are meant for two runs at the same frame, since the frame count goes in too. The
// order of the steps is part of the result: moving one changes every hash.
uint64_t StateHash() {
    uint64_t h = 1469598103934665603ull;
    auto bytes = [&h](const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    // Takes the raw bytes of a value, so the slightest difference in a float shows. Pass single
    // numbers, not structs, whose padding bytes could differ between equal values; vectors and
    // amounts go in part by part for that reason.
    auto number = [&](auto v) { bytes(&v, sizeof v); };
    auto vector = [&](const Vector3& v) {
        number(v.x);
        number(v.y);
        number(v.z);
    };
    auto amount = [&](const BigNumber& n) {
        number(n.baseValue);
        number(n.exponent);
    };
    number(platform::Time::frameCount());
    if (const PlayerVXT* player = platform::FindObjectOfType<PlayerVXT>()) {
        vector(player->transform()->position());
        const platform::Quaternion q = player->transform()->rotation();
        number(q.x);
        number(q.y);
        number(q.z);
        number(q.w);
    }
    if (const auto world = World()) {
        bytes(world->ID.data(), world->ID.size());
        amount(world->Money());
        amount(world->TotalMoneyEarned());
    }
    if (const WorkerGeneratorVXT* generator = WorkerGeneratorVXT::Ins()) {
        // Workers go in as the generator lists them, so the same workers in another order give
        // another hash.
        for (const WorkerVXT* w : generator->Workers()) {
            if (w->Data()) bytes(w->Data()->ID.data(), w->Data()->ID.size());
            number(w->IsBought());
            vector(w->transform()->position());
        }
    }
    for (const SlotState& slot : PlayerSlots()) {
        bytes(slot.saverId.data(), slot.saverId.size());
        bytes(slot.workerId.data(), slot.workerId.size());
        amount(slot.money);
    }
    return h;
}

// The checks keep references to `game` and `checks`, so both must outlive the table.
void AddStandardInvariants(InvariantTable& table, const SoakGame& game, StandardChecks& checks) {
    // A ledger the caller has already set is used as it is, which lets a test read its totals
    // afterwards. The table shares ownership of it.
    if (!checks.ledger) checks.ledger = std::make_shared<MoneyLedger>();
    table.Add("money ledger", [ledger = checks.ledger] { return ledger->Check(); });

    table.Add("no error lines", [&game, &checks, seen = size_t{0}]() mutable -> std::string {
        const auto& lines = game.Lines();
        // `seen` carries over between passes, so an accepted line is looked at once. An error
        // returns before the step forward and is therefore reported again at the next check. The
        // allowed texts are read afresh each time, so a test may add some during a run.
        for (; seen < lines.size(); ++seen) {
            const CapturedLine& l = lines[seen];
            if (l.line.level != platform::LogLevel::Error) continue;
            bool allowed = false;
            for (const std::string& text : checks.allowedErrors)
                allowed = allowed || l.line.text.find(text) != std::string::npos;
            if (!allowed) return platform::Format("error logged at {0} s: {1}", l.time, l.line.text);
        }
        return {};
    });

    table.Add("player in the world", []() -> std::string {
        const PlayerVXT* player = platform::FindObjectOfType<PlayerVXT>();
        if (!player) return "no player";
        const Vector3 p = player->transform()->position();
        // Parked off the map while a world loads; anywhere else it stands in the world being played.
        if (const WorldLoaderVXT* loader = WorldLoaderVXT::Ins(); loader && loader->IsLoading()) return {};
        return InWorld(p) ? std::string() : "the player is at " + Where(p);
    });

    // A worker rides the belt for a trip of some seconds and is recycled at its end; one still on it after
    // this long is stuck.
    constexpr double kLongestTrip = 180.0;
    table.Add("workers move on",
              [&game, since = std::map<const WorkerVXT*, double>()]() mutable -> std::string {
                  const WorkerGeneratorVXT* generator = WorkerGeneratorVXT::Ins();
                  if (!generator) return {};
                  // While a world loads the old world's belt runs on under the new world's name.
                  if (const WorldLoaderVXT* loader = WorldLoaderVXT::Ins(); loader && loader->IsLoading())
                      return {};
                  const std::vector<WorkerVXT*> workers = generator->Workers();
                  std::set<const WorkerVXT*> now;
                  for (const WorkerVXT* w : workers) {
                      if (!now.insert(w).second) return "a worker is listed twice by the generator";
                      const Vector3 p = w->transform()->position();
                      if (!InWorld(p)) return "a worker is at " + Where(p);
                      if (!w->IsOnConveyor()) {
                          // Off the belt the clock is dropped, so a later ride starts from zero.
                          since.erase(w);
                          continue;
                      }
                      // Keeps the time the worker was first seen on the belt; later passes don't
                      // move it. One first seen at 100 s fails once the game time is past 280 s.
                      const double start = since.try_emplace(w, game.Time()).first->second;
                      if (game.Time() - start > kLongestTrip)
                          return platform::Format("worker {0} has been on the belt for {1} s",
                                                  w->Data() ? w->Data()->ID : "?", game.Time() - start);
                  }
                  // Workers no longer listed are forgotten: the keys are addresses, and a new
                  // worker placed at an old address would take over the old one's start time.
                  std::erase_if(since, [&](const auto& entry) { return !now.count(entry.first); });
                  // The belt keeps a steady count; a growing list is a leak of workers.
                  if (workers.size() > 200) return platform::Format("{0} workers exist", workers.size());
                  return {};
              });

    // Each booster's effect is on exactly while the booster manager holds it active.
    table.Add("booster effects", [boosters = test_support::AuthoredBoosters()]() -> std::string {
        const BoosterManagerVXT* manager = BoosterManagerVXT::Ins();
        const PlayerVXT* player = platform::FindObjectOfType<PlayerVXT>();
        if (!manager || !player) return {};
        for (const auto& b : boosters) {
            const std::optional<bool> effect = test_support::BoosterEffectOn(*b, *player);
            // No answer for this booster means there is nothing to compare, so it is passed over
            // rather than failed.
            if (!effect) continue;
            const bool active = manager->IsBoosting(*b);
            if (*effect != active)
                return b->ID +
                       (active ? " is active but its effect is off" : " is not active but its effect is on");
        }
        return {};
    });

    // Comes after the ledger has been set, so `checks` already holds it when it is handed on.
    AddEconomyInvariants(table, game, checks);
    if (!checks.offers) checks.offers = std::make_shared<OfferCounts>();
    AddOfferInvariants(table, game, checks.offers);
}

}  // namespace soak
