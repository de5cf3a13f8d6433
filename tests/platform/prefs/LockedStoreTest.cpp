// Another program (the sqlite3 shell) holding a write transaction on the store while the game plays: sets
// never wait for it, reads see them, and they reach the file together, in order, once it lets go.
#include "platform/prefs/SqlitePreferenceStore.h"

#include "platform/core/Log.h"
#include "tests/platform/prefs/TempDirectory.h"
#include "tests/support/StoreLocker.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace platform {
namespace {

namespace fs = std::filesystem;
using soak::StoreLocker;
using namespace std::chrono_literals;

class LockedStoreTest : public ::testing::Test {
  protected:
    fs::path File() const { return dir_ / "prefs.sqlite3"; }
    // What the file holds: another connection, which sees only what was written.
    std::unique_ptr<PreferenceStore> Disk() const { return PreferenceStore::OpenFile(File()); }

    testing::TempDirectory dir_;
};

TEST_F(LockedStoreTest, SetsThatMeetTheLockWaitAndLandTogetherInOrder) {
    auto store = PreferenceStore::OpenFile(File());
    store->SetInt("coins", 1);
    store->SetString("name", "Ann");
    store->SetInt("gone", 5);
    StoreLocker locker(File());
    ASSERT_TRUE(locker.Running()) << "the sqlite3 shell is needed (scripts/setup.sh installs it)";
    ASSERT_TRUE(locker.Lock());

    LogCapture log;
    store->SetInt("coins", 2);
    store->SetString("name", "Bo");
    store->SetInt("coins", 3);
    store->DeleteKey("gone");
    store->SetFloat("volume", 0.5f);
    EXPECT_EQ(store->PendingWrites(), 4u) << "one waiting change per key";
    EXPECT_EQ(store->GetInt("coins"), 3);
    EXPECT_EQ(store->GetString("name"), "Bo");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_EQ(store->GetString("coins", "not a string"), "not a string") << "a waiting int is no string";
    {
        auto disk = Disk();
        EXPECT_EQ(disk->Health().status, StoreStatus::Opened) << "a write transaction does not stop an open";
        EXPECT_EQ(disk->GetInt("coins"), 1);
        EXPECT_EQ(disk->GetInt("gone"), 5);
    }
    store->SetInt("coins", 3);
    EXPECT_EQ(store->PendingWrites(), 4u) << "still held";
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u) << "one line says the file is busy";
    EXPECT_TRUE(log.Contains("another program holds the file"));

    ASSERT_TRUE(locker.Unlock());
    store->SetInt("after", 1);  // the next set writes everything that waited, then itself
    EXPECT_EQ(store->PendingWrites(), 0u);
    auto disk = Disk();
    EXPECT_EQ(disk->GetInt("coins"), 3);
    EXPECT_EQ(disk->GetString("name"), "Bo");
    EXPECT_FALSE(disk->HasKey("gone"));
    EXPECT_EQ(disk->GetFloat("volume"), 0.5f);
    EXPECT_EQ(disk->GetInt("after"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info), 1u) << "one line says it is written again";
    EXPECT_TRUE(log.Contains("written again"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(LockedStoreTest, ADeleteAllThatWaitsUndoesWhatWaitedBeforeIt) {
    auto store = PreferenceStore::OpenFile(File());
    store->SetInt("old", 1);
    StoreLocker locker(File());
    ASSERT_TRUE(locker.Running());
    ASSERT_TRUE(locker.Lock());
    store->SetInt("before", 2);
    store->DeleteAll();
    store->SetInt("kept", 3);
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_FALSE(store->HasKey("before"));
    EXPECT_EQ(store->GetInt("kept"), 3);
    ASSERT_TRUE(locker.Unlock());
    // Closing writes what waits (the lock is gone, so at once).
    store.reset();
    auto disk = Disk();
    EXPECT_FALSE(disk->HasKey("old"));
    EXPECT_FALSE(disk->HasKey("before"));
    EXPECT_EQ(disk->GetInt("kept"), 3);
}

// At the end of a session the waiting sets get a last chance within the limit; what still waits then is
// lost, and said so.
TEST_F(LockedStoreTest, AtQuitWaitingSetsAreWrittenWithinTheLimitOrReportedLost) {
    auto store = PreferenceStore::OpenFile(File());
    store->SetInt("coins", 1);
    StoreLocker locker(File());
    ASSERT_TRUE(locker.Running());
    ASSERT_TRUE(locker.Lock());
    store->SetInt("coins", 2);
    LogCapture log;
    EXPECT_FALSE(store->WriteWaiting(30ms));
    EXPECT_EQ(store->PendingWrites(), 0u);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("1 changes of this session could not be written and are lost"));
    EXPECT_EQ(store->GetInt("coins"), 1) << "reads what the file holds again";
    ASSERT_TRUE(locker.Unlock());

    store->SetInt("coins", 3);
    ASSERT_TRUE(locker.Lock());
    store->SetInt("coins", 4);
    ASSERT_TRUE(locker.Unlock());
    EXPECT_TRUE(store->WriteWaiting(30ms));
    EXPECT_EQ(Disk()->GetInt("coins"), 4);
}

// What a child that plays on through a lock tells the parent: each stage it reached.
constexpr char kWritten = 'w', kWaiting = 'p', kLanded = 'l';

bool Send(int fd, char c) {
    return ::write(fd, &c, 1) == 1;
}
char Receive(int fd) {
    char c = 0;
    while (::read(fd, &c, 1) < 0 && errno == EINTR) {
    }
    return c;
}

// The child: values 1 written, then (once the parent has locked) values 2 that wait, then (once the parent
// says) one more set that finds the file free and writes them all. Leaves with _exit.
[[noreturn]] void PlayThroughTheLock(const fs::path& file, int toParent, int fromParent) {
    auto store = PreferenceStore::OpenFile(file);
    store->SetInt("a", 1);
    store->SetInt("b", 1);
    Send(toParent, kWritten);
    Receive(fromParent);
    store->SetInt("a", 2);
    store->SetInt("b", 2);
    Send(toParent, store->PendingWrites() == 2 ? kWaiting : '?');
    Receive(fromParent);
    store->SetInt("c", 2);
    Send(toParent, store->PendingWrites() == 0 ? kLanded : '?');
    for (;;) ::pause();
}

// A game killed while its sets wait leaves the values it had before them, never some of each; killed
// after they landed, it leaves all of them.
TEST_F(LockedStoreTest, AKillWhileSetsWaitKeepsTheOlderValuesNeverAMix) {
    for (const bool landed : {false, true}) {
        SCOPED_TRACE(landed ? "killed after the lock went" : "killed during the lock");
        fs::remove_all(dir_.Path());
        fs::create_directories(dir_.Path());
        int up[2], down[2];
        ASSERT_EQ(::pipe(up), 0);
        ASSERT_EQ(::pipe(down), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(up[0]);
            ::close(down[1]);
            PlayThroughTheLock(File(), up[1], down[0]);
        }
        ::close(up[1]);
        ::close(down[0]);
        ASSERT_EQ(Receive(up[0]), kWritten);
        {
            StoreLocker locker(File());
            ASSERT_TRUE(locker.Running());
            ASSERT_TRUE(locker.Lock());
            Send(down[1], 'l');
            EXPECT_EQ(Receive(up[0]), kWaiting);
            if (landed) {
                ASSERT_TRUE(locker.Unlock());
                Send(down[1], 'u');
                EXPECT_EQ(Receive(up[0]), kLanded);
            }
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
        }
        ::close(up[0]);
        ::close(down[1]);
        LogCapture log;
        auto disk = Disk();
        EXPECT_EQ(disk->Health().status, StoreStatus::Opened);
        const int32_t expected = landed ? 2 : 1;
        EXPECT_EQ(disk->GetInt("a"), expected);
        EXPECT_EQ(disk->GetInt("b"), expected);
        EXPECT_EQ(disk->GetInt("c", 0), landed ? 2 : 0);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

}  // namespace
}  // namespace platform
