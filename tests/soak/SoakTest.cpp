// The whole game played by the scripted player for twenty minutes of game time, every invariant checked
// each simulated second; and each invariant shown to break on the fault it stands for.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "characters/player/PlayerVXT.h"
#include "framework/extensions/PrefsExtension.h"
#include "platform/core/Log.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "tests/soak/SoakFixture.h"
#include "tests/support/Invariants.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SoakGame.h"
#include "tests/support/SoakRun.h"

namespace {

using soak::testing::EnvNumber;
using ZOVExtension::BigNumber;

std::shared_ptr<WorldDataVXT> World() {
    return WorldLoaderVXT::Ins() ? WorldLoaderVXT::Ins()->currentWorld() : nullptr;
}

class SoakTest : public soak::testing::DataDirTest {};

TEST_F(SoakTest, TwentyMinutesOfPlayKeepEveryInvariant) {
    const double minutes = EnvNumber("ZOV_SOAK_MINUTES", ZOV_SOAK_MINUTES_DEFAULT);
    soak::SoakGame game({dataDir, Seed()});
    ASSERT_TRUE(game.StartPlay()) << "play was not entered (seed " << Seed() << ")";
    soak::InvariantTable table;
    soak::StandardChecks checks;
    soak::AddStandardInvariants(table, game, checks);
    soak::ScriptedPlayer player(game.Input(), Seed());
    soak::SoakRun run(game, player, table);

    const std::string failure = run.Play(minutes * 60.0);
    ASSERT_EQ(failure, "");
    EXPECT_GE(run.Checks(), static_cast<long>(minutes * 60.0) - 1) << "checked every simulated second";
    const soak::PlayerCounts& counts = player.Counts();
    EXPECT_GT(counts.buyPresses, 0) << "the player reached the belt and pressed E at a worker";
    EXPECT_GT(counts.finished, counts.abandoned)
        << "most errands reached their place (seed " << Seed() << ")";
}

// Each invariant against the fault it stands for, made by hand one second into play.
TEST_F(SoakTest, EachInvariantNamesTheFaultItStandsFor) {
    struct Case {
        const char* fault;
        std::function<void()> make;
        const char* invariant;
        const char* text;
    };
    const Case cases[] = {
        {"money written to the store behind the record",
         [] { ZOVExtension::PrefsExtension::SetBigNumber("money_" + World()->ID, BigNumber(12345.0)); },
         "money ledger", "behind the record's back"},
        {"money raised with no Get", [] { World()->SetMoney(World()->Money() + BigNumber(10.0)); },
         "money ledger", "with no Get"},
        {"an error logged", [] { platform::Log::Error("the belt jammed"); }, "no error lines",
         "the belt jammed"},
        {"the player thrown out of the town",
         [] {
             platform::FindObjectOfType<PlayerVXT>()->SetPosition(platform::Vector3(0, 0, 500),
                                                                  platform::Quaternion::Identity());
         },
         "player in the town", "(0, "},
        {"the player at no place",
         [] {
             const float nan = std::numeric_limits<float>::quiet_NaN();
             platform::FindObjectOfType<PlayerVXT>()->SetPosition(platform::Vector3(nan, 0, 0),
                                                                  platform::Quaternion::Identity());
         },
         "player in the town", "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        soak::SoakGame game({dataDir, Seed()});
        ASSERT_TRUE(game.StartPlay());
        soak::InvariantTable table;
        soak::StandardChecks checks;
        soak::AddStandardInvariants(table, game, checks);
        soak::ScriptedPlayer player(game.Input(), Seed());
        soak::SoakRun run(game, player, table);
        ASSERT_EQ(run.Play(1.0), "") << "holds before the fault";
        // A world record's own Get and Spend keep the ledger, whatever the amounts.
        World()->Get(BigNumber(250.0), 3);
        ASSERT_TRUE(World()->Spend(BigNumber(120.5)));
        ASSERT_EQ(run.Play(1.0), "");
        c.make();
        const std::string failure = run.Play(1.0);
        EXPECT_NE(failure.find(std::string("invariant '") + c.invariant + "'"), std::string::npos) << failure;
        EXPECT_NE(failure.find(c.text), std::string::npos) << failure;
        EXPECT_NE(failure.find("(seed " + std::to_string(Seed()) + ")"), std::string::npos) << failure;
        EXPECT_NE(failure.find(" s of game time"), std::string::npos) << failure;
    }
}

}  // namespace
