/*
 * Checks how the data folder is worked out from the two environment-style values passed in as
 * arguments, so the rules run without touching the real environment, and then checks the last
 * folder name of the real default.
 */
#include "platform/prefs/DataDirectory.h"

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
    // An empty or relative first value counts as unset: "data" with home "/home/alice" gives
    // "/home/alice/.local/share/zov-game".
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
    EXPECT_EQ(DefaultDataDirectory().filename(), kDataDirectoryName);
}

}  // namespace
}  // namespace platform
