// The game executable's command line as a person meets it: each refused value with its message and exit
// status, and the runs that must end in play (or say they did not).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "apps/game/GameOptions.h"
#include "tests/support/GameProcess.h"

namespace game::testing {

using test_support::GameRun;
namespace {

namespace fs = std::filesystem;

// The game, started as a person starts it (without a display), in `dir`.
GameRun RunGame(const std::vector<std::string>& args, test_support::Environment env = {}) {
    return test_support::RunGame(ZOV_GAME_EXE, args, std::move(env));
}

// Each test's folder under a temporary one of this process, removed at the end.
class GameCommandLineTest : public ::testing::Test {
  protected:
    ~GameCommandLineTest() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path Scratch(const std::string& name) const {
        const fs::path dir = root_ / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir;
    }

  private:
    fs::path root_ = fs::temp_directory_path() / ("zov_cli_" + std::to_string(getpid()));
};

TEST_F(GameCommandLineTest, RefusedValuesStopBeforeAnythingStarts) {
    const fs::path scratch = Scratch("refused");
    const std::string seconds = "--seconds takes a number of seconds from 0 to 604800 (a week)";
    const std::string window = "--screenshot needs a window (not with --headless or --input-script)";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--seconds", "inf"}, seconds},
        {{"--seconds", "1e18"}, seconds},
        {{"--seconds", "-1"}, seconds},
        {{"--seconds", "nan"}, seconds},
        {{"--seconds", "604801"}, seconds},
        {{"--seconds", "ten"}, seconds},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295"},
        {{"--data-dir", ""}, "--data-dir needs a path (an empty one is refused)"},
        {{"--content-dir", ""}, "--content-dir needs a path (an empty one is refused)"},
        {{"--screenshot", ""}, "--screenshot needs a path (an empty one is refused)"},
        {{"--screenshot", "shot.png", "--headless"}, window},
        {{"--headless", "--screenshot", "shot.png"}, window},
        {{"--input-script", "tour.json", "--screenshot", "shot.png"}, window},
        {{"--content-dir", scratch.string()},
         "--content-dir: '" + scratch.string() + "' holds no game content"},
        {{"--screenshot", (scratch / "missing" / "shot.png").string()},
         "--screenshot: the folder '" + (scratch / "missing").string() + "' does not exist"},
        {{"--fullscreen"}, "unknown option: --fullscreen"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += "[" + a + "] ";
        const GameRun run = RunGame(c.args, {{"XDG_DATA_HOME", (scratch / "xdg").string()}});
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_NE(run.output.find("zov_game: " + c.message), std::string::npos) << shown << "\n"
                                                                                << run.output;
        EXPECT_EQ(run.output.find("play entered"), std::string::npos) << shown;
        // Nothing was started: not even the data directory was made.
        EXPECT_FALSE(fs::exists(scratch / "xdg")) << shown;
    }
    // The content folder named by the environment is held to the same rule.
    const GameRun fromEnv = RunGame({"--headless"}, {{"ZOV_CONTENT_DIR", scratch.string()}});
    EXPECT_EQ(fromEnv.status, 2);
    EXPECT_NE(fromEnv.output.find("ZOV_CONTENT_DIR: '" + scratch.string() + "' holds no game content"),
              std::string::npos)
        << fromEnv.output;
}

TEST_F(GameCommandLineTest, AcceptedValues) {
    struct Case {
        std::vector<std::string> args;
        double seconds;
        bool headless;
    };
    const Case cases[] = {
        {{"--seconds", "0"}, 0.0, false},
        {{"--seconds", "604800"}, 604800.0, false},
        {{"--seconds", "2.5", "--seconds", "7"}, 7.0, false},  // the last one counts
        {{"--input-script", "tour.json", "--seconds", "12"}, 12.0, true},
        {{"--headless", "--seconds", "1e2"}, 100.0, true},
    };
    for (const Case& c : cases) {
        const GameOptions o = GameOptions::Parse(c.args);
        EXPECT_EQ(o.error, "") << c.args[1];
        ASSERT_TRUE(o.seconds.has_value()) << c.args[1];
        EXPECT_EQ(*o.seconds, c.seconds);
        EXPECT_EQ(o.headless, c.headless);
    }
    const GameRun help = RunGame({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--content-dir DIR"), std::string::npos);
}

TEST_F(GameCommandLineTest, NoDisplayRunsHeadlessToItsSummary) {
    const fs::path scratch = Scratch("no_display");
    // No --headless: without a display the game must not wait on an invisible window.
    const GameRun run = RunGame({"--seconds", "6", "--seed", "1", "--data-dir", (scratch / "data").string()});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("No display (DISPLAY and WAYLAND_DISPLAY are not set): running headless"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("headless run: 360 frames, 6.00 s game time"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("play entered: yes, world: world_town"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("player at ("), std::string::npos) << run.output;
}

TEST_F(GameCommandLineTest, ARunThatNeverEntersPlayFails) {
    const fs::path scratch = Scratch("no_play");
    // The game's own content with its world list broken: the loading screen never lets play begin.
    const fs::path content = scratch / "content";
    fs::copy(ZOV_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content / "Datas" / "_List" / "Worlds.json", std::ios::trunc) << "{\"type\": ";
    const GameRun run = RunGame({"--headless", "--seconds", "6", "--seed", "1", "--data-dir",
                                 (scratch / "data").string(), "--content-dir", content.string()});
    EXPECT_EQ(run.status, 1) << run.output << run.output;
    EXPECT_NE(run.output.find("play entered: no"), std::string::npos) << run.output;
    // Not the parking place it waits at before a world is entered.
    EXPECT_NE(run.output.find("the player is not placed yet"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("9999"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[error] Play was never entered in 6 s of game time"), std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace game::testing
