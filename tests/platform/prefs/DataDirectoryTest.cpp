/*
 * Checks where the game's data folder is placed and that one holder at a time can lock it. The
 * path cases pass both variables as arguments, so they don't depend on the real environment; the
 * lock cases work in a temporary directory.
 */
#include "platform/prefs/DataDirectory.h"

#include "tests/platform/prefs/TempDirectory.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DataDirectory, FollowsXdgRules) {
    struct Case {
        const char* name;
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // A null, empty or relative first value falls back to home: "data" with "/home/alice" gives
    // "/home/alice/.local/share/zov-game". With an empty home too, the result is the relative path
    // "zov-game".
    const Case cases[] = {
        {"XDG_DATA_HOME wins", "/data/alice", "/home/alice", "/data/alice/zov-game"},
        {"unset XDG_DATA_HOME", nullptr, "/home/alice", "/home/alice/.local/share/zov-game"},
        {"empty XDG_DATA_HOME", "", "/home/alice", "/home/alice/.local/share/zov-game"},
        {"relative XDG_DATA_HOME is ignored", "data", "/home/alice", "/home/alice/.local/share/zov-game"},
        {"no usable home", nullptr, "", "zov-game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataDirectoryFor(c.xdgDataHome, c.home), std::filesystem::path(c.expected));
    }
}

TEST(DataDirectory, DefaultEndsInTheGameFolder) {
    // Compares just the last path component, so the result doesn't depend on the account running
    // the test.
    EXPECT_EQ(DefaultDataDirectory().filename(), kDataDirectoryName);
}

// A second lock on one directory (a second copy of the game) is refused until the first goes.
TEST(DataDirectory, OneLockHolderAtATime) {
    testing::TempDirectory dir;
    {
        // This scope ends the first lock's lifetime; its destructor must release the directory for
        // the later Acquire to succeed.
        DataDirectoryLock first;
        ASSERT_EQ(first.Acquire(dir.Path()), DataDirectoryLock::Result::Held);
        DataDirectoryLock second;
        EXPECT_EQ(second.Acquire(dir.Path()), DataDirectoryLock::Result::InUse);
        EXPECT_FALSE(second.Held());
    }
    DataDirectoryLock again;
    EXPECT_EQ(again.Acquire(dir.Path()), DataDirectoryLock::Result::Held);

    std::string why;
    DataDirectoryLock missing;
    // A directory that doesn't exist must give Failed, distinct from InUse, with the lock file
    // named in the message.
    EXPECT_EQ(missing.Acquire(dir / "missing", &why), DataDirectoryLock::Result::Failed);
    EXPECT_NE(why.find("game.lock"), std::string::npos) << why;
}

}  // namespace
}  // namespace platform
