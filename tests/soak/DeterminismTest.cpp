// The same seed and the same scripted player give the same game, to the bit, after minutes of play: two runs
// in one process, each from a fresh data directory. Another seed gives another game (the hash sees play).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/soak/SoakFixture.h"
#include "tests/support/Invariants.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SoakGame.h"
#include "tests/support/SoakRun.h"

namespace {

// Plays whole games one after another in one process and compares what each leaves behind: a hash
// of the state, the player's counts and the text of a failure. Play builds the game, its checks
// and its player on a store of its own, and copies the results into an Outcome while they are
// alive. The test then compares the Outcomes alone, so no two games live at once.
struct Outcome {
    uint64_t hash = 0;
    long errands = 0, buyPresses = 0;
    std::string failure;
};

class DeterminismTest : public soak::testing::DataDirTest {
  protected:
    Outcome Play(uint32_t seed, double minutes) {
        // The counter goes up before it is read: the first run gets run-1, the next run-2, and
        // none starts from what an earlier one stored.
        const std::filesystem::path dir = dataDir / ("run-" + std::to_string(++runs_));
        Outcome out;
        {
            soak::SoakGame game({dir, seed});
            if (!game.StartPlay()) {
                // Handed back as text because gtest's ASSERT macros return nothing and cannot
                // stand in a function that returns a value.
                out.failure = "play was not entered";
                return out;
            }
            soak::InvariantTable table;
            soak::StandardChecks checks;
            soak::AddStandardInvariants(table, game, checks);
            soak::ScriptedPlayer player(game.Input(), seed);
            soak::SoakRun run(game, player, table);
            out.failure = run.Play(minutes * 60.0);
            out.hash = soak::StateHash();
            out.errands = player.Counts().errands;
            out.buyPresses = player.Counts().buyPresses;
        }
        return out;
    }

  private:
    int runs_ = 0;
};

TEST_F(DeterminismTest, TheSameSeedAndPlayerGiveTheSameStateAfterMinutesOfPlay) {
    const double minutes =
        soak::testing::EnvNumber("ZOV_DETERMINISM_MINUTES", ZOV_DETERMINISM_MINUTES_DEFAULT);
    const Outcome first = Play(Seed(), minutes);
    const Outcome second = Play(Seed(), minutes);
    // Failures come first: two games that never entered play would both keep the hash 0 and
    // compare equal.
    ASSERT_EQ(first.failure, "");
    ASSERT_EQ(second.failure, "");
    EXPECT_GT(first.buyPresses, 0) << "the run went to the belt";
    EXPECT_EQ(first.errands, second.errands) << "seed " << Seed();
    EXPECT_EQ(first.hash, second.hash) << "seed " << Seed() << " after " << minutes << " minutes";

    const Outcome other = Play(Seed() + 1, minutes);
    EXPECT_NE(other.hash, first.hash) << "another seed plays another game";
}

}  // namespace
