// The course from boot, seeded and headless as CI plays it: the course's input script
// (tests/town/input/CourseTour.json, which CI replays in the game) goes from play through the settings and
// the world selection into the course and along its route to the rail hall's end; and travelling from the
// town to the course and back through the screens keeps each world's money and the town's slots.

#include <gtest/gtest.h>

#include <string>

#include "characters/player/PlayerVXT.h"
#include "economy/datas/WorldWorkersExtension.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "framework/extensions/PrefsExtension.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/JsonInputScript.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "tests/soak/SoakFixture.h"
#include "tests/support/Invariants.h"
#include "tests/support/SoakGame.h"
#include "tests/support/WorldTravel.h"

namespace {

using ZOVExtension::BigNumber;

const std::string kScript = std::string(ZOV_CONTENT_DIR) + "/../tests/town/input/CourseTour.json";
// The end of the rail hall, the last station the tour walks.
constexpr float kHallEndZ = 221.0f;

std::shared_ptr<WorldDataVXT> World() {
    return WorldLoaderVXT::Ins() ? WorldLoaderVXT::Ins()->currentWorld() : nullptr;
}

std::shared_ptr<WorldDataVXT> Record(const std::string& id) {
    return std::dynamic_pointer_cast<WorldDataVXT>(DataManagerVXT::Ins()->Worlds()->GetData(id));
}

class CourseTourTest : public soak::testing::DataDirTest {};

TEST_F(CourseTourTest, TheCourseScriptReachesTheRailHallsEndFromBootWithinTwoMinutes) {
    soak::SoakGame game({dataDir, 1});
    std::string error;
    ASSERT_TRUE(platform::JsonInputScript::LoadFile(kScript, platform::InputSystem::Get(),
                                                    game.FrameSeconds(), game.Input(), &error))
        << error;
    const int frames = static_cast<int>(120.0 / game.FrameSeconds());
    double inCourse = -1.0, atHallEnd = -1.0;
    for (int f = 0; f < frames && atHallEnd < 0.0; ++f) {
        game.Step();
        const auto world = World();
        const PlayerVXT* player = platform::FindObjectOfType<PlayerVXT>();
        if (!world || world->ID != "world_course" || WorldLoaderVXT::Ins()->IsLoading() || !player) continue;
        if (inCourse < 0.0) inCourse = f * game.FrameSeconds();
        if (player->transform()->position().z >= kHallEndZ) atHallEnd = f * game.FrameSeconds();
    }
    ASSERT_GE(inCourse, 0.0) << "the settings' Worlds button and the course's row were tapped";
    ASSERT_GE(atHallEnd, 0.0) << "the player did not reach the rail hall's end";
    std::printf("in the course at %.1f s, at the hall's end at %.1f s\n", inCourse, atHallEnd);
    for (const soak::CapturedLine& l : game.Lines())
        EXPECT_NE(l.line.level, platform::LogLevel::Error) << l.line.text;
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
