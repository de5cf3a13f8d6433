// The whole game on a store that misbehaves: another program holding it for stretches of play, and a save
// whose slot names a worker the world no longer has.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/datas/ListWorkerDataVXT.h"
#include "economy/datas/WorldWorkersExtension.h"
#include "economy/slots/WorkerSlotSaverVXT.h"
#include "platform/core/Log.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "tests/soak/SoakFixture.h"
#include "tests/support/Invariants.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SoakGame.h"
#include "tests/support/SoakRun.h"
#include "tests/support/StoreLocker.h"

namespace {

using platform::PlayerPrefs;
using ZOVExtension::BigNumber;

std::shared_ptr<WorldDataVXT> World() {
    return WorldLoaderVXT::Ins() ? WorldLoaderVXT::Ins()->currentWorld() : nullptr;
}

// The keys the game writes during play: the world's money and earnings, play time, the bought counts, and
// the player's slots.
std::vector<std::string> PlayKeys() {
    const auto world = World();
    std::vector<std::string> keys = {"money_" + world->ID, "money_earned_" + world->ID,
                                     GameplayManagerVXT::kPlayTimeKey};
    if (const auto all = WorldWorkersExtension::AllWorkers(world.get()))
        for (const auto& record : all->Datas) keys.push_back("worker_bought_count_" + record->ID);
    for (const soak::SlotState& slot : soak::PlayerSlots()) {
        keys.push_back(std::string(WorkerSlotSaverVXT::kWorkerKey) + world->ID + "_" + slot.saverId);
        keys.push_back(std::string(WorkerSlotSaverVXT::kMoneyKey) + world->ID + "_" + slot.saverId);
    }
    return keys;
}

// The first key whose value in the file differs from what the game reads, or "".
std::string FileDifference(const std::filesystem::path& file) {
    const auto disk = platform::PreferenceStore::OpenFile(file);
    for (const std::string& key : PlayKeys()) {
        const std::string live = PlayerPrefs::HasKey(key) ? PlayerPrefs::GetString(key, "(int)") : "(none)";
        const std::string kept = disk->HasKey(key) ? disk->GetString(key, "(int)") : "(none)";
        if (live != kept) return key + ": the game has " + live + ", the file " + kept;
        if (PlayerPrefs::GetInt(key, -1) != disk->GetInt(key, -1)) return key + " (int) differs";
    }
    return {};
}

class SaveStoreTest : public soak::testing::DataDirTest {};

// Another program takes the store for fifteen seconds at a time while the player plays on: no frame waits
// for it, the money ledger and every other invariant hold throughout (reads see what waits), and once it
// lets go the file holds what the game holds.
TEST_F(SaveStoreTest, AStoreLockedForStretchesKeepsTheLedgerAndCatchesUp) {
    soak::SoakGame game({dataDir, Seed()});
    ASSERT_TRUE(game.StartPlay());
    soak::InvariantTable table;
    soak::StandardChecks checks;
    soak::AddStandardInvariants(table, game, checks);
    soak::ScriptedPlayer player(game.Input(), Seed());
    soak::SoakRun run(game, player, table);
    const auto file = dataDir / platform::kPreferenceFileName;
    soak::StoreLocker locker(file);
    ASSERT_TRUE(locker.Running()) << "the sqlite3 shell is needed (scripts/setup.sh installs it)";

    constexpr int kStretches = 3;
    for (int stretch = 0; stretch < kStretches; ++stretch) {
        SCOPED_TRACE("stretch " + std::to_string(stretch) + ", seed " + std::to_string(Seed()));
        ASSERT_TRUE(locker.Lock());
        ASSERT_EQ(run.Play(15.0), "");
        EXPECT_GT(PlayerPrefs::Store().PendingWrites(), 0u) << "the game wrote while the file was held";
        ASSERT_NE(FileDifference(file), "") << "the file did not get them meanwhile";
        ASSERT_TRUE(locker.Unlock());
        ASSERT_EQ(run.Play(5.0), "");
        EXPECT_EQ(PlayerPrefs::Store().PendingWrites(), 0u) << "written once the file was free";
        EXPECT_EQ(FileDifference(file), "");
    }
    int busy = 0;
    for (const soak::CapturedLine& l : game.Lines())
        if (l.line.text.find("another program holds the file") != std::string::npos) ++busy;
    EXPECT_EQ(busy, kStretches) << "one line for each stretch the file was held";
}

// A saved slot that names a worker record the world no longer has: its waiting money goes into the world's
// money (as "other", so the ledger accounts for it), the slot starts empty, its keys are gone, and the
// line names the key.
TEST_F(SaveStoreTest, ASlotNamingAGoneWorkerPaysItsMoneyIntoTheWorld) {
    const BigNumber waiting(12.5, 1);
    {
        soak::SoakGame first({dataDir, Seed()});
        ASSERT_TRUE(first.StartPlay());
        World()->SetMoney(BigNumber(100.0));
    }
    const std::string workerKey = std::string(WorkerSlotSaverVXT::kWorkerKey) + "world_town_3";
    const std::string moneyKey = std::string(WorkerSlotSaverVXT::kMoneyKey) + "world_town_3";
    {
        const auto store = platform::PreferenceStore::OpenFile(dataDir / platform::kPreferenceFileName);
        store->SetString(workerKey, "worker_that_was_removed");
        store->SetString(moneyKey, waiting.ValueString());
    }
    soak::SoakGame game({dataDir, Seed()});
    ASSERT_TRUE(game.StartPlay());
    int named = 0;
    for (const soak::CapturedLine& l : game.Lines())
        if (l.line.level == platform::LogLevel::Error && l.line.text.find(workerKey) != std::string::npos)
            ++named;
    EXPECT_EQ(named, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(workerKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(moneyKey));
    // What the first seconds of play added besides: the player's producers start empty, so nothing yet.
    EXPECT_TRUE(soak::SameAmount(World()->Money(), BigNumber(100.0) + waiting))
        << World()->Money().ToString();
    for (const soak::SlotState& slot : soak::PlayerSlots()) {
        if (slot.saverId == "3") {
            EXPECT_EQ(slot.workerId, "") << "the slot starts empty";
        }
    }
}

}  // namespace
