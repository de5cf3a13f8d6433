// The whole game played by the scripted player for twenty minutes of game time, every invariant checked
// each simulated second; and each invariant shown to break on the fault it stands for.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "characters/player/PlayerVXT.h"
#include "economy/bots/PlayerBot.h"
#include "economy/datas/ListWorkerDataVXT.h"
#include "economy/datas/WorldWorkersExtension.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/slots/WorkerSlotSaverVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "framework/extensions/PrefsExtension.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/boosters/BoosterManagerVXT.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "tests/soak/SoakFixture.h"
#include "tests/support/BoosterEffects.h"
#include "tests/support/Invariants.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SoakGame.h"
#include "tests/support/SoakRun.h"

namespace {

using soak::testing::EnvNumber;
using ZOVExtension::BigNumber;

// Null before a loader exists or while it has no world. The fault cases dereference the result
// unchecked, so they may run only after StartPlay has succeeded.
std::shared_ptr<WorldDataVXT> World() {
    return WorldLoaderVXT::Ins() ? WorldLoaderVXT::Ins()->currentWorld() : nullptr;
}

class SoakTest : public soak::testing::DataDirTest {};

WorkerHouseVXT* Home() {
    return WorkerHouseVXT::PlayerHouse();
}

// The i-th free slot of the player's house (0 the first).
WorkerSlotVXT* FreeSlot(int i) {
    // The list is fetched anew on each call, so the index counts what is free now: once SeatOne
    // has filled the first slot, FreeSlot(0) is the next one. With two slots free, i = 2 gives
    // null.
    const auto free = Home()->GetAvailableSlots();
    return static_cast<int>(free.size()) > i ? free[i] : nullptr;
}

// Seats a worker of the world's roster in the player's first free slot, as a restart restores one.
WorkerVXT* SeatOne() {
    // Null comes back for a world with no roster, an empty roster or a house with no free slot,
    // and the cases assert on it before they go on.
    const auto all = WorldWorkersExtension::AllWorkers(World().get());
    WorkerSlotVXT* slot = FreeSlot(0);
    if (!all || all->Datas.empty() || !slot) return nullptr;
    return slot->InitWorker(all->Datas.front());
}

// Matches by the slot pointer, because the store's keys are built from the saver's ID and not from
// the slot. Null when no saver of the player's house points at this slot.
WorkerSlotSaverVXT* SaverOf(const WorkerSlotVXT* slot) {
    for (const auto& s : Home()->savers)
        if (s.Get() && s.Get()->slot.Get() == slot) return s.Get();
    return nullptr;
}

TEST_F(SoakTest, TwentyMinutesOfPlayKeepEveryInvariant) {
    const double minutes = EnvNumber("ZOV_SOAK_MINUTES", ZOV_SOAK_MINUTES_DEFAULT);
    soak::SoakGame game({dataDir, Seed()});
    ASSERT_TRUE(game.StartPlay()) << "play was not entered (seed " << Seed() << ")";
    // The bots' check keeps references to the game and to checks, so both must outlive the last
    // call of run.Play.
    soak::InvariantTable table;
    soak::StandardChecks checks;
    soak::AddStandardInvariants(table, game, checks);
    soak::ScriptedPlayer player(game.Input(), Seed());
    soak::SoakRun run(game, player, table);
    // Counts switch-ons only: a booster that starts, ends and starts again adds 2. The handler
    // writes to this local, which is declared before the subscription and so outlives it.
    int boostersStarted = 0;
    auto started = BoosterManagerVXT::OnUpdateBoosterState.Subscribe(
        [&](const std::shared_ptr<BoosterVXT>&, bool on) { boostersStarted += on ? 1 : 0; });

    // The ladder lasts: the best worker bought still rises in the second half of the run.
    const double start = run.highestLevel();
    // Half the run in seconds: 20 minutes give 600 s here and 600 s below. Play returns the
    // failure's text, or "" when nothing broke, and the fatal assertion ends the test before later
    // figures are read from a broken run.
    ASSERT_EQ(run.Play(minutes * 30.0), "");
    const double half = run.highestLevel();
    ASSERT_EQ(run.Play(minutes * 30.0), "");
    const double end = run.highestLevel();
    std::printf("highest level bought: %.0f at the start, %.0f halfway, %.0f at the end\n", start, half, end);
    // Strictly greater, so a level equal to the halfway one fails. A shorter run set through the
    // environment must still leave time for a better worker in its second half.
    EXPECT_GT(end, half) << "seed " << Seed();
    // One check may be missing at the edge of the run: 20 minutes are 1200 simulated seconds, and
    // 1199 checks are enough.
    EXPECT_GE(run.Checks(), static_cast<long>(minutes * 60.0) - 1) << "checked every simulated second";
    const soak::PlayerCounts& counts = player.Counts();
    const soak::MoneyLedger& ledger = *checks.ledger;
    // The strings made by ToString are temporaries that live until the whole printf call ends, so
    // their c_str pointers stay valid here; storing such a pointer first would leave it dangling.
    // The arguments must keep the order and the types of the format.
    std::printf(
        "%ld errands (%ld abandoned): %ld presses at the belt, %ld collects, %ld sells, %ld opens, "
        "%ld fights, %ld locks, %ld ads, %ld reward taps, %ld booster taps (%d started), %ld reward points, "
        "%ld travels; money: "
        "collected %s, sold %s, rewards %s, spent %s in %ld spends\n",
        counts.errands, counts.abandoned, counts.buyPresses, counts.collects, counts.sells, counts.opens,
        counts.fights, counts.locks, counts.ads, counts.rewardTaps, counts.boosterTaps, boostersStarted,
        counts.points, counts.travels, ledger.Collected().ToString().c_str(),
        ledger.Sold().ToString().c_str(), ledger.Rewards().ToString().c_str(),
        ledger.Spent().ToString().c_str(), ledger.Spends());
    const soak::OfferCounts& offers = *checks.offers;
    std::printf(
        "%ld popups met (%ld gets, %ld get-mores, %ld closes); missed workers: %ld offered, %ld granted, %ld "
        "refused; bonus money: %ld offered, %ld paid, %s\n",
        counts.popups, counts.popupGets, counts.popupGetMores, counts.popupCloses, offers.missedOffers,
        offers.missedGranted, offers.missedRefused, offers.bonusOffers, offers.bonusPaid,
        offers.bonusMoney.ToString().c_str());
    // A player that stood still could keep the invariants too, so these counts show that the run
    // exercised the game. They are non-fatal, so one run reports every activity that did not
    // happen.
    EXPECT_GT(counts.buyPresses, 0) << "the player reached the belt and pressed E at a worker";
    EXPECT_GT(ledger.Spends(), 0) << "the player bought workers";
    EXPECT_GT(ledger.Collected(), BigNumber::Zero) << "the player walked over its producers";
    EXPECT_GT(counts.locks, 0) << "the player went to its lock plate";
    EXPECT_GT(counts.boosterTaps, 0) << "the player tapped booster buttons";
    EXPECT_GT(boostersStarted, 0) << "and the desktop ads double paid for boosters";
    EXPECT_GT(counts.points, 0) << "the player went to the reward points";
    // A five-minute run skips both expectations, while the default of 20 minutes makes them.
    if (minutes >= 10.0) {  // the first trip comes six to eight minutes into play
        EXPECT_GT(counts.travels, 0) << "the player went to the course through the screens";
        EXPECT_GE(ledger.Worlds(), 2u) << "and the ledger kept an account of each world";
    }
    // A tie fails as well: 40 finished against 40 abandoned is not enough.
    EXPECT_GT(counts.finished, counts.abandoned)
        << "most errands reached their place (seed " << Seed() << ")";
}

// Each invariant against the fault it stands for, made by hand one second into play.
TEST_F(SoakTest, EachInvariantNamesTheFaultItStandsFor) {
    // One row of the table. The fault only labels the trace; invariant and text must both occur in
    // the message Play returns, so a case can't pass because some other check failed. A row that
    // gives no seconds gets 1.0.
    struct Case {
        const char* fault;
        std::function<void()> make;
        const char* invariant;
        const char* text;
        // Game time played after the fault before it must show (longer for a bound of time).
        double seconds = 1.0;
    };
    // The table is built before any game exists, so the functions capture nothing and look up the
    // world, player and slots when they are called. A fatal assertion inside one leaves only that
    // function; the loop below still plays on and checks the message.
    const Case cases[] = {
        {"money written to the store behind the record",
         [] { ZOVExtension::PrefsExtension::SetBigNumber("money_" + World()->ID, BigNumber(12345.0)); },
         "money ledger", "behind the record's back"},
        {"money raised with no Get", [] { World()->SetMoney(World()->Money() + BigNumber(10.0)); },
         "money ledger", "with no Get"},
        {"an error logged", [] { platform::Log::Error("the belt jammed"); }, "no error lines",
         "the belt jammed"},
        {"the player thrown out of the world",
         [] {
             platform::FindObjectOfType<PlayerVXT>()->SetPosition(platform::Vector3(0, 0, 500),
                                                                  platform::Quaternion::Identity());
         },
         "player in the world", "the player is at ("},
        {"the player at no place",
         [] {
             // Ordered comparisons with NaN are false, so a check that only asked whether the
             // player is too far away would let this position through.
             const float nan = std::numeric_limits<float>::quiet_NaN();
             platform::FindObjectOfType<PlayerVXT>()->SetPosition(platform::Vector3(nan, 0, 0),
                                                                  platform::Quaternion::Identity());
         },
         "player in the world", "nan"},
        {"one worker seated in two slots",
         [] {
             WorkerVXT* w = SeatOne();
             ASSERT_NE(w, nullptr);
             // SeatOne has used up the first free slot, so this is a different one. The first slot
             // is not cleared, which leaves both holding w.
             FreeSlot(0)->SetWorker(w);
         },
         "worker conservation", "in two places"},
        {"a worker bought and seated nowhere",
         [] {
             // The return leaves after the first worker not yet bought, so FAIL is reached only
             // when there is none.
             for (WorkerVXT* w : WorkerGeneratorVXT::Ins()->Workers())
                 if (!w->IsBought()) return w->SetBuyState(true);
             FAIL() << "no worker on the belt";
         },
         "worker conservation", "in no slot and on no carrier"},
        {"a locked slot holding a worker",
         [] {
             ASSERT_NE(SeatOne(), nullptr);
             // Seating a worker first guarantees that the list of used slots has a front. The lock
             // then contradicts the worker already there.
             Home()->GetUsingSlots().front()->SetLock(true);
         },
         "slot consistency", "is locked and holds"},
        {"a slot opening a box while a worker still sits in it",
         [] {
             ASSERT_NE(SeatOne(), nullptr);
             Home()->GetUsingSlots().front()->IsOpening = true;
         },
         "slot consistency", "is opening a lucky box and still holds"},
        {"a slot's worker written to the store behind its back",
         [] {
             // The slot stays empty, so the game's side of the comparison is an empty id and the
             // stored 'ghost' can't match it. The key must be put together just as the saver does
             // it: prefix, world ID, underscore, saver ID.
             WorkerSlotVXT* slot = FreeSlot(0);
             platform::PlayerPrefs::SetString(
                 std::string(WorkerSlotSaverVXT::kWorkerKey) + World()->ID + "_" + SaverOf(slot)->ID,
                 "ghost");
         },
         "slot consistency", "holds 'ghost'"},
        {"a slot's money written to the store behind its back",
         [] {
             WorkerSlotVXT* slot = FreeSlot(0);
             SaverOf(slot)->SetMoney(BigNumber(77.0));
         },
         "slot consistency", "slot_worker_money_"},
        {"a booster's effect switched on with no booster running",
         [] { platform::FindObjectOfType<PlayerVXT>()->SetSpeedUp(true); }, "booster effects",
         "booster_speed is not active but its effect is on"},
        {"a running booster's effect switched off behind the manager",
         [] {
             // The reverse of the case before: the manager really starts the shield, and only then
             // is its effect taken away. Switching it off first would leave nothing for the check
             // to contradict.
             for (const auto& b : test_support::AuthoredBoosters())
                 if (dynamic_cast<ShieldBoosterVXT*>(b.get()))
                     BoosterManagerVXT::Ins()->UseBooster(b, "test");
             platform::FindObjectOfType<PlayerVXT>()->ToggleShield(false);
         },
         "booster effects", "booster_shield is active but its effect is off"},
        {"a rival bot frozen where it stands",
         [] {
             // Disabled bots stop acting but still exist, so the check goes on timing them. The 75
             // seconds must be longer than the bound in StandardChecks that reports them; raising
             // that bound means raising this figure too.
             const auto bots = platform::FindObjectsOfType<StealBot::PlayerBot>();
             ASSERT_FALSE(bots.empty());
             for (StealBot::PlayerBot* bot : bots) bot->SetEnabled(false);
         },
         "bots make progress", "bot ", 75.0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // A store of its own: a fault written to the store must not reach the next case.
        soak::SoakGame game({dataDir / std::to_string(++n), Seed()});
        // Fatal here ends the whole test, the remaining cases included, whereas the expectations
        // on the message below let the next case run.
        ASSERT_TRUE(game.StartPlay());
        soak::InvariantTable table;
        soak::StandardChecks checks;
        soak::AddStandardInvariants(table, game, checks);
        soak::ScriptedPlayer player(game.Input(), Seed());
        soak::SoakRun run(game, player, table);
        // A clean second before the fault shows that the failure found later comes from the fault
        // and not from the start of play.
        ASSERT_EQ(run.Play(1.0), "") << "holds before the fault";
        // A world record's own Get and Spend keep the ledger, whatever the amounts.
        World()->Get(BigNumber(250.0), 3);
        // The Get of 250 comes first so that there is money for the 120.5, even in a world that
        // started with none.
        ASSERT_TRUE(World()->Spend(BigNumber(120.5)));
        ASSERT_EQ(run.Play(1.0), "");
        c.make();
        // If nothing breaks, the text is empty and all four searches fail. For money raised with
        // no Get under the default seed, it must contain "invariant 'money ledger'", "with no
        // Get", "(seed 1)" and " s of game time".
        const std::string failure = run.Play(c.seconds);
        EXPECT_NE(failure.find(std::string("invariant '") + c.invariant + "'"), std::string::npos) << failure;
        EXPECT_NE(failure.find(c.text), std::string::npos) << failure;
        EXPECT_NE(failure.find("(seed " + std::to_string(Seed()) + ")"), std::string::npos) << failure;
        EXPECT_NE(failure.find(" s of game time"), std::string::npos) << failure;
    }
}

}  // namespace
