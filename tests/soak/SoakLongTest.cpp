// Hours of play (ZOV_SOAK_HOURS, 8 by default) with a quit and restart in the same data directory every
// twenty to ninety minutes of game time, every invariant checked each simulated second and the stored money
// checked at every restart. One CSV row a minute goes to the file ZOV_SOAK_CSV names (a run without it
// fails at once rather than write into whatever folder it was started from); see scripts/soak.sh and
// scripts/plot-soak.sh. Left out of the default test run: CTest runs it by its label, soak-long, writing
// soak.csv in the build folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "tests/soak/SoakFixture.h"
#include "tests/support/Invariants.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SoakGame.h"
#include "tests/support/SoakRun.h"

namespace {

class SoakLong : public soak::testing::DataDirTest {};

TEST_F(SoakLong, DISABLED_HoursOfPlayWithRestartsKeepEveryInvariant) {
    const double hours = soak::testing::EnvNumber("ZOV_SOAK_HOURS", 8);
    const char* csvPath = std::getenv("ZOV_SOAK_CSV");
    ASSERT_TRUE(csvPath && *csvPath) << "ZOV_SOAK_CSV names no file for the CSV";
    std::ofstream csv(csvPath);
    ASSERT_TRUE(csv) << "cannot write the CSV " << csvPath;
    std::mt19937 random(Seed());
    auto uniform = [&](double from, double to) { return from + (to - from) * (random() / 4294967296.0); };

    const double total = hours * 3600.0;
    double played = 0.0;
    std::map<std::string, std::string> stored;
    for (int session = 0; played < total; ++session) {
        const uint32_t seed = Seed() + static_cast<uint32_t>(session);
        soak::SoakGame game({dataDir, seed});
        ASSERT_TRUE(game.StartPlay()) << "session " << session << " (seed " << seed << ")";
        if (session > 0) {
            ASSERT_EQ(soak::RestartDifference(stored, soak::LiveSnapshot()), "")
                << "at restart " << session << " (seed " << seed << ")";
        }
        soak::InvariantTable table;
        soak::StandardChecks checks;
        soak::AddStandardInvariants(table, game, checks);
        soak::ScriptedPlayer player(game.Input(), seed);
        soak::SoakRun run(game, player, table);
        run.timeOffset = played - game.Time();
        run.AddBotColumns();
        if (session == 0) run.WriteHeader(csv);
        const double stretch = std::min(uniform(20, 90) * 60.0, total - played);
        const std::string failure = run.Play(stretch, &csv, 60.0);
        ASSERT_EQ(failure, "") << "session " << session << ", " << (played + game.Time()) / 3600.0 << " h in";
        played += stretch;
        // A quit on the way to another world would find the old world's slots under the new world's name.
        while (player.Travelling()) ASSERT_EQ(run.Play(1.0), "");
        stored = soak::LiveSnapshot();
        std::printf("session %d (seed %u): %.0f s played, %ld errands, %ld presses of E at the belt\n",
                    session, seed, played, player.Counts().errands, player.Counts().buyPresses);
    }
}

}  // namespace
