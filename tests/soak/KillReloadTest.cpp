// Quitting the game at random points and starting it again in the same data directory brings back what was
// stored; and a game killed with SIGKILL in the middle of play leaves a store that opens intact, holding
// the last money it had written (or the write it was making when it died), never a corrupt file.

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "tests/soak/SoakFixture.h"
#include "tests/support/Invariants.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SoakGame.h"
#include "tests/support/SoakRun.h"

namespace {

using ZOVExtension::BigNumber;

std::shared_ptr<WorldDataVXT> World() {
    return WorldLoaderVXT::Ins() ? WorldLoaderVXT::Ins()->currentWorld() : nullptr;
}

std::string Amount(const BigNumber& n) {
    return n.ToString() + " (" + std::to_string(n.baseValue) + " e" + std::to_string(n.exponent) + ")";
}

// No file of the store was moved aside as corrupt, and no error was logged.
void ExpectStoreIntact(const std::filesystem::path& dir, const soak::SoakGame& game) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos) << entry.path();
    for (const soak::CapturedLine& l : game.Lines())
        EXPECT_NE(l.line.level, platform::LogLevel::Error) << l.line.text;
}

class KillReloadTest : public soak::testing::DataDirTest {};

TEST_F(KillReloadTest, QuittingAtRandomPointsAndStartingAgainBringsTheStoredMoneyBack) {
    std::mt19937 random(Seed());
    auto uniform = [&](double from, double to) { return from + (to - from) * (random() / 4294967296.0); };
    std::map<std::string, std::string> stored;
    bool first = true;
    for (int session = 0; session < 5; ++session) {
        SCOPED_TRACE("session " + std::to_string(session) + ", seed " + std::to_string(Seed()));
        soak::SoakGame game({dataDir, Seed() + static_cast<uint32_t>(session)});
        // Quit sometimes during the start-up itself, before play has begun.
        if (!first && uniform(0, 1) < 0.3) {
            const int frames = static_cast<int>(uniform(1, 120));
            for (int i = 0; i < frames; ++i) game.Step();
            continue;
        }
        ASSERT_TRUE(game.StartPlay());
        ExpectStoreIntact(dataDir, game);
        if (!first) {
            ASSERT_EQ(soak::RestartDifference(stored, soak::LiveSnapshot()), "") << "after the restart";
        }
        first = false;

        soak::InvariantTable table;
        soak::StandardChecks checks;
        soak::AddStandardInvariants(table, game, checks);
        soak::ScriptedPlayer player(game.Input(), Seed() + session);
        soak::SoakRun run(game, player, table);
        // Money comes and goes the way rewards and purchases move it, between stretches of play, and the
        // game quits at a random frame of the last stretch.
        for (int stretch = 0; stretch < 4; ++stretch) {
            World()->Get(BigNumber(uniform(1, 900), static_cast<int32_t>(uniform(0, 3))), 1);
            World()->Spend(BigNumber(uniform(1, 500)));
            ASSERT_EQ(run.Play(uniform(0.1, 8.0)), "");
        }
        stored = soak::LiveSnapshot();
    }
}

// What the child tells the parent after each write it made: the money now stored.
struct Written {
    double baseValue;
    int32_t exponent;
};
const BigNumber kReward(37.25, 1);

[[noreturn]] void PlayAndWriteUntilKilled(const std::filesystem::path& dir, uint32_t seed, int out) {
    soak::SoakGame game({dir, seed});
    if (!game.StartPlay()) _exit(3);
    soak::InvariantTable table;
    soak::ScriptedPlayer player(game.Input(), seed);
    soak::SoakRun run(game, player, table);
    for (;;) {
        World()->Get(kReward, 1);
        const BigNumber now = World()->Money();
        const Written w{now.baseValue, now.exponent};
        if (write(out, &w, sizeof w) != static_cast<ssize_t>(sizeof w)) _exit(4);
        run.Play(0.05);
    }
}

TEST_F(KillReloadTest, AGameKilledMidPlayLeavesAnIntactStoreWithItsLastWrite) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        PlayAndWriteUntilKilled(dataDir, Seed(), pipeEnds[1]);
    }
    close(pipeEnds[1]);
    // Some writes in, at a point the child does not choose, it dies.
    std::mt19937 random(Seed());
    const int writes = 20 + static_cast<int>(random() % 60);
    Written last{};
    int got = 0;
    while (got < writes && read(pipeEnds[0], &last, sizeof last) == static_cast<ssize_t>(sizeof last)) ++got;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(got, writes) << "the child stopped writing early (exit status " << status << ")";
    // The child plays on until the signal lands: what it told of after the reads above is still in the pipe,
    // and its last message is the last write it made.
    Written more{};
    while (read(pipeEnds[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more)) last = more;
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    soak::SoakGame game({dataDir, Seed()});
    ASSERT_TRUE(game.StartPlay());
    ExpectStoreIntact(dataDir, game);
    const BigNumber reported(last.baseValue, last.exponent);
    const BigNumber money = World()->Money();
    // The child may have died after its next write and before telling of it.
    EXPECT_TRUE(soak::SameAmount(money, reported) || soak::SameAmount(money, reported + kReward))
        << "stored " << Amount(money) << ", last reported " << Amount(reported);
    EXPECT_GT(money, World()->defaultMoney) << "the writes before the kill are kept";
    // What the store holds of the player's slots is what the slots now hold, and play goes on.
    soak::InvariantTable table;
    soak::StandardChecks checks;
    soak::AddStandardInvariants(table, game, checks);
    soak::ScriptedPlayer player(game.Input(), Seed());
    soak::SoakRun run(game, player, table);
    EXPECT_EQ(run.Play(3.0), "");
}

}  // namespace
