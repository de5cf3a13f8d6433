// The game executable on a data directory it cannot keep a session in: it ends before play with one
// message naming the path and the cause and a non-zero exit, and leaves the directory byte for byte as it
// was. --no-save plays all the same, in memory.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherUser = 12345;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under the folder (or the file itself) with its bytes, owner and mode.
std::map<std::string, std::string> Listing(const fs::path& path) {
    std::map<std::string, std::string> files;
    const auto add = [&](const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        files[p.string()] = std::to_string(st.st_uid) + " " + std::to_string(st.st_mode) + " " +
                            (fs::is_regular_file(p) ? ReadAll(p) : std::string());
    };
    add(path);
    if (fs::is_directory(path))
        for (const auto& entry : fs::recursive_directory_iterator(path)) add(entry.path());
    return files;
}

using test_support::GameRun;

pid_t Start(const std::vector<std::string>& args, int& out) {
    return test_support::StartGame(ZOV_GAME_EXE, args, out);
}

GameRun Finish(pid_t pid, int out) {
    return test_support::FinishGame(pid, out);
}

GameRun Game(const std::vector<std::string>& args) {
    return test_support::RunGame(ZOV_GAME_EXE, args);
}

class SaveFolderTest : public ::testing::Test {
  public:
    SaveFolderTest() {
        root = fs::temp_directory_path() / ("zov-save-folder-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~SaveFolderTest() override {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root, ignored);
    }
    // A data directory holding a save of a session played before.
    fs::path SavedDirectory(const std::string& name) {
        const fs::path dir = root / name;
        auto store = platform::PreferenceStore::OpenFile(dir / platform::kPreferenceFileName);
        store->SetString("money_world_town", "12.5|2");
        store->SetInt("play_time", 600);
        return dir;
    }

    fs::path root;
};

TEST_F(SaveFolderTest, AFolderThatCannotKeepTheSessionEndsBeforePlayAndIsLeftAsItWas) {
    struct Case {
        const char* name;
        std::function<fs::path(SaveFolderTest&)> arrange;  // the --data-dir
        const char* cause;
    };
    const auto chownTo = [](const fs::path& p) { return ::chown(p.c_str(), kOtherUser, kOtherUser) == 0; };
    const Case cases[] = {
        {"a file",
         [](SaveFolderTest& t) {
             std::ofstream(t.root / "file") << "not a folder";
             return t.root / "file";
         },
         "it is a file, not a folder"},
        {"a read-only folder",
         [](SaveFolderTest& t) {
             const fs::path dir = t.SavedDirectory("read-only");
             fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
             return dir;
         },
         "the folder is read-only"},
        {"a read-only store",
         [](SaveFolderTest& t) {
             const fs::path dir = t.SavedDirectory("read-only-store");
             fs::permissions(dir / platform::kPreferenceFileName, fs::perms::owner_read);
             return dir;
         },
         "the file is read-only"},
        {"a store that is not the user's",
         [&](SaveFolderTest& t) {
             const fs::path dir = t.SavedDirectory("not-mine");
             EXPECT_TRUE(chownTo(dir / platform::kPreferenceFileName));
             return dir;
         },
         "the file belongs to another user (uid 12345)"},
        {"a folder that is not the user's",
         [&](SaveFolderTest& t) {
             const fs::path dir = t.SavedDirectory("not-my-folder");
             EXPECT_TRUE(chownTo(dir));
             return dir;
         },
         "the folder belongs to another user (uid 12345)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = c.arrange(*this);
        const auto before = Listing(dir);
        const std::string store = ReadAll(dir / platform::kPreferenceFileName);
        const GameRun run =
            Game({"--headless", "--seconds", "30", "--seed", "1", "--data-dir", dir.string()});
        EXPECT_NE(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("saved data cannot be kept in "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.cause), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(dir.string()), std::string::npos) << "names the path: " << run.output;
        EXPECT_EQ(run.output.find("play entered"), std::string::npos) << "never plays: " << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << "one message, no other: " << run.output;
        EXPECT_TRUE(Listing(dir) == before) << "the directory changed";

        // Knowingly in memory: the same folder plays without saving, and is still left as it was.
        const GameRun unsaved =
            Game({"--headless", "--seconds", "6", "--no-save", "--data-dir", dir.string()});
        EXPECT_EQ(unsaved.status, 0) << unsaved.output;
        EXPECT_NE(unsaved.output.find("--no-save: playing without saving"), std::string::npos)
            << unsaved.output;
        EXPECT_EQ(ReadAll(dir / platform::kPreferenceFileName), store) << "the store is not written";
    }
}

// A second copy of the game on the directory the first one plays in stops with its message and touches
// nothing there (the first copy is held still meanwhile, so what changes could only be the second's).
TEST_F(SaveFolderTest, ASecondCopyOnTheSameDirectoryStopsAndSaysItIsInUse) {
    const fs::path dir = SavedDirectory("shared");
    int firstOut = -1;
    const pid_t first = Start({"--headless", "--seconds", "3600", "--data-dir", dir.string()}, firstOut);
    ASSERT_GT(first, 0);
    // The first copy has locked the directory once its store is open, which makes the store's log file.
    // (A probe taking the lock itself could make the first copy find the directory in use.)
    const fs::path log = dir / (std::string(platform::kPreferenceFileName) + "-wal");
    bool held = false;
    for (int i = 0; i < 600 && !(held = fs::exists(log)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(first, SIGSTOP);
    const auto before = Listing(dir);
    const GameRun second =
        held ? Game({"--headless", "--seconds", "30", "--data-dir", dir.string()}) : GameRun{};
    const auto after = Listing(dir);
    ::kill(first, SIGKILL);
    Finish(first, firstOut);
    ASSERT_TRUE(held) << "the first copy never locked the directory";
    EXPECT_NE(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("is in use by another copy of the game"), std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find(dir.string()), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("play entered"), std::string::npos) << second.output;
    EXPECT_TRUE(after == before) << "the second copy changed the directory";
}

}  // namespace
