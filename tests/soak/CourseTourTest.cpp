// The course from boot, seeded and headless as CI plays it: the course's input script
// (tests/town/input/CourseTour.json, which CI replays in the game) goes from play through the settings and
// the world selection into the course, along its route past the rail hall's end (its door opened with E),
// through the police yard (chased and shoved on the way) and its side door into the annex, where the button
// raises the bridge it crosses and comes back over, out through the yard's gate to a crate whose coins fly
// home, over the coin pickups and a one-off spike trap, picks up the hammer, defeats the boss, walks through
// its door and takes the chest in the treasure room with E; no money moves on the way. Started again in the
// same data directory the course keeps what it records (the boss, its door, the side door, the chest) and
// nothing else. And travelling from the town to the course and back through the screens keeps each world's
// money and the town's slots.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "characters/player/PlayerVXT.h"
#include "economy/datas/WorldWorkersExtension.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "framework/extensions/PrefsExtension.h"
#include "hostile_bots/boss/BossVXT.h"
#include "hostile_bots/police/PoliceBotVXT.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/JsonInputScript.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "tests/soak/SoakFixture.h"
#include "tests/support/Invariants.h"
#include "tests/support/SceneQueries.h"
#include "tests/support/SoakGame.h"
#include "tests/support/WorldTravel.h"

namespace {

using test_support::CoinsInFlight;
using test_support::FindPath;
using test_support::Shown;
using ZOVExtension::BigNumber;

const std::string kScript = std::string(ZOV_CONTENT_DIR) + "/../tests/town/input/CourseTour.json";
// The end of the rail hall, the police yard's north end and the treasure room behind the boss's door: the
// tour walks through them all.
constexpr float kHallEndZ = 221.0f;
constexpr float kYardEndZ = 262.0f;
constexpr float kTreasureRoomZ = 364.0f;

std::shared_ptr<WorldDataVXT> World() {
    return WorldLoaderVXT::Ins() ? WorldLoaderVXT::Ins()->currentWorld() : nullptr;
}

std::shared_ptr<WorldDataVXT> Record(const std::string& id) {
    return std::dynamic_pointer_cast<WorldDataVXT>(DataManagerVXT::Ins()->Worlds()->GetData(id));
}

class CourseTourTest : public soak::testing::DataDirTest {};

// The game time at which each thing first happened on the tour, -1 while it has not.
struct TourMoments {
    double inCourse = -1.0, hallDoorOpen = -1.0, atHallEnd = -1.0, sideDoorOpen = -1.0, bridgeUp = -1.0,
           onBridge = -1.0, atYardEnd = -1.0, crateBroken = -1.0, coinsOut = -1.0, coinsHome = -1.0,
           spikeGone = -1.0, defeated = -1.0, inTreasureRoom = -1.0, chestTaken = -1.0;
};

bool Open(const char* hinge) {
    const platform::GameObject* go = FindPath(hinge);
    return go && std::fabs(test_support::LocalYaw(*go)) > 80.0f;
}

float BridgeHeight() {
    const platform::GameObject* bridge = FindPath("Bridge");
    return bridge ? bridge->transform()->position().y : -99.0f;
}

int PickupsTaken() {
    int n = 0;
    for (int i = 1; i <= 5; ++i) n += !Shown("Coin Pickup " + std::to_string(i));
    return n;
}

TEST_F(CourseTourTest, TheCourseScriptUsesTheCoursesThingsDefeatsTheBossAndARestartKeepsWhatIsRecorded) {
    {
        soak::SoakGame game({dataDir, 1});
        std::string error;
        ASSERT_TRUE(platform::JsonInputScript::LoadFile(kScript, platform::InputSystem::Get(),
                                                        game.FrameSeconds(), game.Input(), &error))
            << error;
        soak::MoneyLedger ledger;
        std::string ledgerFault;
        long getsAtEntry = -1, spendsAtEntry = -1;
        BigNumber moneyAtEntry;
        TourMoments m;
        int chased = 0;          // frames with a yard's police chasing
        bool chestSeen = false;  // the treasure room's chest, there until taken
        const int frames = static_cast<int>(180.0 / game.FrameSeconds());
        for (int f = 0; f < frames && m.chestTaken < 0.0; ++f) {
            game.Step();
            if (f % 60 == 0 && ledgerFault.empty()) ledgerFault = ledger.Check();
            const auto world = World();
            const PlayerVXT* player = platform::FindObjectOfType<PlayerVXT>();
            if (!world || world->ID != "world_course" || WorldLoaderVXT::Ins()->IsLoading() || !player)
                continue;
            const double now = f * game.FrameSeconds();
            if (m.inCourse < 0.0) {
                m.inCourse = now;
                ledgerFault = ledger.Check();
                getsAtEntry = ledger.Gets();
                spendsAtEntry = ledger.Spends();
                moneyAtEntry = world->Money();
            }
            const platform::Vector3 at = player->transform()->position();
            auto mark = [now](double& moment, bool happened) {
                if (moment < 0.0 && happened) moment = now;
            };
            mark(m.hallDoorOpen, Open("Hall Door/Hinge"));
            mark(m.atHallEnd, at.z >= kHallEndZ);
            mark(m.sideDoorOpen, Open("Side Door/Hinge"));
            mark(m.bridgeUp, BridgeHeight() > -0.25f);
            // On the raised bridge's deck over the annex's gap, not down in the gap.
            mark(m.onBridge, m.bridgeUp >= 0.0 && at.x > 15.0f && at.x < 20.0f &&
                                 std::fabs(at.z - 250.0f) < 1.5f && at.y > -0.1f);
            mark(m.atYardEnd, at.z >= kYardEndZ);
            mark(m.crateBroken, FindPath("Crate East/Box") && !Shown("Crate East/Box"));
            mark(m.coinsOut, m.crateBroken >= 0.0 && CoinsInFlight() == 2);
            mark(m.coinsHome, m.coinsOut >= 0.0 && CoinsInFlight() == 0);
            mark(m.spikeGone, FindPath("Spike Trap East") && !Shown("Spike Trap East"));
            if (!chestSeen) chestSeen = Shown("Treasure Chest/Chest");
            for (const PoliceBotVXT* police : platform::FindObjectsOfType<PoliceBotVXT>())
                chased +=
                    !dynamic_cast<const BossVXT*>(police) && test_support::InState(police, "ChaseStateVXT");
            const BossVXT* boss = platform::FindObjectOfType<BossVXT>();
            mark(m.defeated, boss && boss->IsDefeated());
            mark(m.inTreasureRoom, m.defeated >= 0.0 && at.z >= kTreasureRoomZ);
            mark(m.chestTaken, chestSeen && !Shown("Treasure Chest/Chest"));
        }
        ASSERT_GE(m.inCourse, 0.0) << "the settings' Worlds button and the course's row were tapped";
        const struct {
            double at;
            const char* fault;
        } steps[] = {
            {m.hallDoorOpen, "the rail hall's door was not opened"},
            {m.atHallEnd, "the player did not reach the rail hall's end"},
            {m.sideDoorOpen, "the yard's side door into the annex was not opened"},
            {m.bridgeUp, "the annex's button did not raise the bridge"},
            {m.onBridge, "the player did not stand on the raised bridge over the gap"},
            {m.atYardEnd, "the player did not get through the yard's gate"},
            {m.crateBroken, "the crate was not broken"},
            {m.coinsOut, "the crate's two coins did not fly out"},
            {m.coinsHome, "the crate's coins did not fly home (back to their pool on arrival)"},
            {m.spikeGone, "the one-off spike trap was not met (it goes once the player steps on it)"},
            {m.defeated, "the boss was not defeated"},
            {m.inTreasureRoom, "the player did not get through the boss's door"},
            {m.chestTaken, "the treasure room's chest was not taken"},
        };
        for (const auto& step : steps) EXPECT_GE(step.at, 0.0) << step.fault;
        if (HasFailure()) return;
        EXPECT_GT(chased, 0) << "the yard's police chased the player on the way";
        EXPECT_EQ(PickupsTaken(), 5) << "the coin pickups down the alley's middle";
        std::printf(
            "in the course at %.1f s, the hall's door open at %.1f s, the side door at %.1f s, the bridge up "
            "at "
            "%.1f s, across the yard at %.1f s (chased %d frames), the crate broken at %.1f s (its coins "
            "home "
            "at %.1f s), the boss defeated at %.1f s, in the treasure room at %.1f s, the chest taken at "
            "%.1f s\n",
            m.inCourse, m.hallDoorOpen, m.sideDoorOpen, m.bridgeUp, m.atYardEnd, chased, m.crateBroken,
            m.coinsHome, m.defeated, m.inTreasureRoom, m.chestTaken);
        // The script walks on to the room's north wall: the room's floor holds the player to the end.
        for (int f = 0; f < static_cast<int>(5.0 / game.FrameSeconds()); ++f) game.Step();
        const platform::Vector3 end = platform::FindObjectOfType<PlayerVXT>()->transform()->position();
        EXPECT_GT(end.y, -0.5f) << "fell off the course at z " << end.z;
        EXPECT_LT(end.z, 390.0f);
        EXPECT_TRUE(ZOVExtension::PrefsExtension::GetBool("loot_collected_course_treasure_chest", false));
        EXPECT_TRUE(ZOVExtension::PrefsExtension::GetBool("is_interacted_course_side_door", false));
        EXPECT_FALSE(Shown("Spike Trap East")) << "gone until a replay";
        // Doors, the bridge, the crate, its coins, the pickups and the chest move no money: the course's
        // account is exact and has had no Get or Spend since the course was entered.
        if (ledgerFault.empty()) ledgerFault = ledger.Check();
        EXPECT_EQ(ledgerFault, "");
        EXPECT_EQ(ledger.Gets(), getsAtEntry);
        EXPECT_EQ(ledger.Spends(), spendsAtEntry);
        EXPECT_TRUE(soak::SameAmount(World()->Money(), moneyAtEntry))
            << World()->Money().ToString() << " after entering with " << moneyAtEntry.ToString();
        for (const soak::CapturedLine& l : game.Lines())
            EXPECT_NE(l.line.level, platform::LogLevel::Error) << l.line.text;
    }
    // Started again in the same data directory: the course (the world selected) keeps what it records, the
    // boss lying dead with its door open, the side door open and the chest gone; what it does not record is
    // as new: the hall's door shut, the bridge down, the crate whole, the spike trap back.
    soak::SoakGame game({dataDir, 1});
    ASSERT_TRUE(game.StartPlay());
    ASSERT_EQ(World()->ID, "world_course");
    for (int i = 0; i < 30; ++i) game.Step();
    const BossVXT* boss = platform::FindObjectOfType<BossVXT>();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->IsDefeated());
    EXPECT_FALSE(boss->IsActive);
    EXPECT_EQ(boss->GetAnimationState(), AnimationState::Dead);
    const platform::GameObject* leaf = FindPath("Door Leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_LT(leaf->transform()->localPosition().y, -5.0f) << "open";
    ASSERT_NE(FindPath("Treasure Chest/Chest"), nullptr);
    EXPECT_FALSE(Shown("Treasure Chest/Chest")) << "the chest stays taken";
    EXPECT_TRUE(Open("Side Door/Hinge")) << "the side door's use is remembered";
    EXPECT_FALSE(Open("Hall Door/Hinge")) << "the hall's door keeps no record";
    EXPECT_LT(BridgeHeight(), -2.0f);
    EXPECT_TRUE(Shown("Crate East/Box"));
    EXPECT_TRUE(Shown("Spike Trap East")) << "nothing of the one-off trap is stored";
}

TEST_F(CourseTourTest, TravellingToTheCourseAndBackKeepsEachWorldsMoneyAndTheTownsSlots) {
    soak::SoakGame game({dataDir, 1});
    ASSERT_TRUE(game.StartPlay());
    soak::InvariantTable table;
    soak::StandardChecks checks;
    soak::AddStandardInvariants(table, game, checks);
    // Plays on, the invariants checked every simulated second; the first that broke, or empty.
    auto play = [&](double seconds) -> std::string {
        for (int i = 0; i < static_cast<int>(seconds / game.FrameSeconds()); ++i) {
            game.Step();
            if (i % 60 != 0) continue;
            if (std::string failure = table.Check(game.Time(), game.Seed()); !failure.empty()) return failure;
        }
        return {};
    };
    // Through the screens, as a person goes; empty when it arrived.
    auto travel = [&](const std::string& id) -> std::string {
        soak::WorldTravel trip(game.Input(), id);
        for (int i = 0; i < static_cast<int>(40.0 / game.FrameSeconds()) && !trip.Done(); ++i) {
            trip.BeforeFrame(game.FrameSeconds());
            game.Step();
            if (i % 60 != 0) continue;
            if (std::string failure = table.Check(game.Time(), game.Seed()); !failure.empty()) return failure;
        }
        if (!trip.Arrived()) return "did not arrive in " + id;
        return play(1.0);
    };
    // Two workers seated in the town, money made and spent there.
    ASSERT_EQ(World()->ID, "world_town");
    ASSERT_EQ(play(1.0), "");
    const auto roster = WorldWorkersExtension::AllWorkers(World().get());
    ASSERT_TRUE(roster && roster->Datas.size() >= 2);
    for (int i = 0; i < 2; ++i) {
        WorkerSlotVXT* slot = WorkerHouseVXT::PlayerHouse()->GetAvailableSlots().front();
        ASSERT_NE(slot->InitWorker(roster->Datas[static_cast<size_t>(i)]), nullptr);
    }
    World()->Get(BigNumber(4321.5), 3);
    ASSERT_TRUE(World()->Spend(BigNumber(1000.0)));
    ASSERT_EQ(play(3.0), "");
    const auto town = soak::LiveSnapshot();
    ASSERT_GE(soak::PlayerSlots().size(), 2u);

    ASSERT_EQ(travel("world_course"), "");
    EXPECT_TRUE(soak::SameAmount(World()->Money(), World()->defaultMoney))
        << "the course starts with its own";
    for (const soak::SlotState& slot : soak::PlayerSlots()) EXPECT_EQ(slot.workerId, "") << slot.saverId;
    World()->Get(BigNumber(50.25), 3);
    ASSERT_EQ(play(1.0), "");
    const auto course = soak::LiveSnapshot();

    ASSERT_EQ(travel("world_town"), "");
    EXPECT_EQ(soak::RestartDifference(town, soak::LiveSnapshot()), "") << "the town as it was left";
    EXPECT_TRUE(soak::SameAmount(Record("world_course")->Money(), BigNumber(100.0) + BigNumber(50.25)));
    ASSERT_EQ(travel("world_course"), "");
    EXPECT_EQ(soak::SnapshotDifference(course, soak::LiveSnapshot()), "") << "the course as it was left";
    EXPECT_EQ(checks.ledger->Worlds(), 2u);

    // The town's money written while the town is left shows in its account on coming back.
    ZOVExtension::PrefsExtension::SetBigNumber("money_world_town", BigNumber(7.0));
    const std::string failure = travel("world_town");
    EXPECT_NE(failure.find("invariant 'money ledger'"), std::string::npos) << failure;
    EXPECT_NE(failure.find("on coming back"), std::string::npos) << failure;
}

}  // namespace
