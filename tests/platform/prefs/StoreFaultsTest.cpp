// The store opened on a real file in each state a save can be found in: what it reports, the one line it
// logs, and what is on disk afterwards. A file or folder it cannot write is never moved, replaced or
// changed, whatever else is wrong with it.
#include "platform/prefs/SqlitePreferenceStore.h"

#include "platform/core/Log.h"
#include "tests/platform/prefs/StoreFiles.h"
#include "tests/platform/prefs/TempDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

// Must differ from the user running the test. Giving a file to another user needs privilege on
// POSIX systems, so the chown cases depend on it. The expected messages repeat the number as text
// and have to change with it.
constexpr uid_t kOtherUser = 12345;

// Every file under the folder with its bytes: two listings are equal when nothing there changed.
std::map<std::string, std::string> Listing(const fs::path& dir) {
    // Folders are listed with empty contents, so one that appears or vanishes shows as well. Paths
    // are relative to the folder; owners, permissions and times are not recorded.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        files[entry.path().lexically_relative(dir).string()] =
            entry.is_regular_file() ? ReadBytes(entry) : "";
    return files;
}

// The store is closed on return, so the cases can change the file's owner or permissions, or lock
// it, without a connection of their own in the way.
void WriteSave(const fs::path& file) {
    auto store = PreferenceStore::OpenFile(file);
    store->SetInt("coins", 250);
    store->SetString("money_world_town", "12.5|2");
}

// A connection of another program holding the file in exclusive mode: no other connection can read it.
class ExclusiveHolder {
  public:
    // The file must already be a store with a prefs table. With a write-ahead log, BEGIN EXCLUSIVE
    // alone still lets others read; the exclusive locking mode, set before the first access, shuts
    // them out. The update writes each value back as it was, so it takes the locks without
    // changing data.
    explicit ExclusiveHolder(const fs::path& file) : db_(file) {
        db_.Exec(
            "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"
            "UPDATE prefs SET value = value WHERE key = 'coins';");
    }
    // Ends the open transaction before the member connection closes.
    ~ExclusiveHolder() { db_.Exec("ROLLBACK"); }

  private:
    testing::RawDatabase db_;
};

TEST(PreferenceStoreFaults, EachStateOfTheFileOpensAsItShouldAndLeavesTheDiskAsItShould) {
    // Untouched means the folder is the same byte for byte after the session. The other two both
    // need a store on disk that keeps the session's value, and MovedAside also needs the old file
    // beside it.
    enum class Disk { Untouched, AStore, MovedAside };
    struct Case {
        const char* name;
        // Makes the state in the folder for the store file; may return something to keep alive meanwhile.
        std::function<std::shared_ptr<void>(const fs::path& dir, const fs::path& file)> arrange;
        StoreStatus status;
        LogLevel level;       // of the one line logged (Info: none)
        const char* message;  // part of that line, and of the health's cause
        Disk disk;
    };
    const auto chownTo = [](const fs::path& path) {
        ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherUser), 0);
    };
    const Case cases[] = {
        {"no file yet", [](auto&, auto&) { return nullptr; }, StoreStatus::Created, LogLevel::Info, "",
         Disk::AStore},
        {"a sound store",
         [](auto&, auto& file) {
             WriteSave(file);
             return nullptr;
         },
         StoreStatus::Opened, LogLevel::Info, "", Disk::AStore},
        {"a file of 0 bytes",
         [](auto&, auto& file) {
             WriteBytes(file, "");
             return nullptr;
         },
         StoreStatus::EmptyFile, LogLevel::Warning, "the file was empty (0 bytes)", Disk::AStore},
        {"a read-only file",
         [](auto&, auto& file) {
             WriteSave(file);
             // Without further options this call replaces the whole mode, leaving read permission
             // alone. The save has to be written before that.
             fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return nullptr;
         },
         StoreStatus::ReadOnly, LogLevel::Error, "the file is read-only", Disk::Untouched},
        {"a read-only folder",
         [](auto& dir, auto& file) {
             WriteSave(file);
             // Only the write permissions are taken away, so the folder can still be entered and
             // listed for the comparison.
             fs::permissions(dir / "save",
                             fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
             return nullptr;
         },
         StoreStatus::ReadOnly, LogLevel::Error, "the folder is read-only", Disk::Untouched},
        {"another user's file",
         [&](auto&, auto& file) {
             WriteSave(file);
             chownTo(file);
             return nullptr;
         },
         StoreStatus::NotOwned, LogLevel::Error, "the file belongs to another user (uid 12345)",
         Disk::Untouched},
        {"another user's folder",
         [&](auto& dir, auto& file) {
             WriteSave(file);
             chownTo(dir / "save");
             return nullptr;
         },
         StoreStatus::NotOwned, LogLevel::Error, "the folder belongs to another user (uid 12345)",
         Disk::Untouched},
        {"a damaged store of another user",
         [&](auto&, auto& file) {
             // Two faults at once: the owner has to win over the damage, because moving the file
             // aside would change something that is not the user's.
             testing::WriteOutOfOrderStore(file);
             chownTo(file);
             return nullptr;
         },
         StoreStatus::NotOwned, LogLevel::Error, "belongs to another user", Disk::Untouched},
        {"the folder's path taken by a file",
         [](auto& dir, auto&) {
             WriteBytes(dir / "save", "not a folder");
             return nullptr;
         },
         StoreStatus::Unavailable, LogLevel::Error, "it is a file, not a folder", Disk::Untouched},
        {"held by another program at open",
         [](auto&, auto& file) -> std::shared_ptr<void> {
             WriteSave(file);
             // The shared_ptr to void still remembers how to destroy the holder, so the lock lasts
             // as long as the test keeps the pointer.
             return std::make_shared<ExclusiveHolder>(file);
         },
         StoreStatus::Busy, LogLevel::Error, "another program holds the file", Disk::Untouched},
        {"a store that fails its full check",
         [](auto&, auto& file) {
             testing::WriteOutOfOrderStore(file);
             return nullptr;
         },
         StoreStatus::MovedAside, LogLevel::Error, "integrity check failed", Disk::MovedAside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        const fs::path folder = dir / "save";
        const fs::path file = folder / "prefs.sqlite3";
        // The case with status Unavailable writes a file under the folder's name, which would fail
        // if the folder were already there.
        if (c.status != StoreStatus::Unavailable) fs::create_directories(folder);
        std::shared_ptr<void> keep = c.arrange(dir.Path(), file);
        // Taken after the state was arranged, so the comparison covers only what the store does.
        const auto before = Listing(dir.Path());

        LogCapture log;
        {
            auto store = SqlitePreferenceStore::OpenFile(file);
            const StoreHealth& health = store->Health();
            EXPECT_EQ(health.status, c.status) << ToString(health.status);
            EXPECT_EQ(health.file, file);
            // A store that cannot keep its values in the file must run in memory, and one that can
            // must not: a busy file gives a store in memory, an empty one a store on disk.
            EXPECT_EQ(store->IsInMemory(), !health.Keeps());
            // Lines of every captured level count, so a second message about the same fault fails
            // the case.
            EXPECT_EQ(log.Lines().size(), c.level == LogLevel::Info ? 0u : 1u);
            if (c.level != LogLevel::Info) {
                // Stops the test before the first line is read from an empty list.
                ASSERT_FALSE(log.Lines().empty());
                EXPECT_EQ(log.Lines()[0].level, c.level);
                EXPECT_NE(log.Lines()[0].text.find(c.message), std::string::npos) << log.Lines()[0].text;
                EXPECT_NE(log.Lines()[0].text.find(file.string()), std::string::npos) << "names the file";
            }
            if (!health.Keeps()) {
                EXPECT_NE(health.cause.find(c.message), std::string::npos) << health.cause;
            }
            if (c.disk == Disk::MovedAside) {
                EXPECT_TRUE(fs::exists(health.movedAside));
                EXPECT_EQ(health.salvaged, 3);
                EXPECT_EQ(health.malformed, 2);
                EXPECT_EQ(store->GetInt("coins"), 250) << "a readable row came over";
            }
            // Done in every case, so a store in memory has to accept sets too, and the comparison
            // below would show one that leaked to the disk.
            store->SetInt("written", 7);
            EXPECT_EQ(store->GetInt("written"), 7) << "the session's values are there while it runs";
        }
        // Compared after the store has closed, so writes made on closing count as well, but while
        // a holder still has its lock, because its rollback could change the files itself.
        if (c.disk == Disk::Untouched) {
            EXPECT_TRUE(Listing(dir.Path()) == before) << "the folder changed";
        }
        keep.reset();
        if (c.disk != Disk::Untouched) {
            EXPECT_EQ(SqlitePreferenceStore::OpenFile(file)->GetInt("written"), 7) << "kept in the file";
        }
        // The folder can be removed again.
        std::error_code ignored;
        // Gives the owner back the permissions that a case removed. The overload with an error
        // code does not throw, so a failure here cannot end the test.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    }
}

// Inspect tells the start-up what opening would find, and touches nothing but a missing folder.
TEST(PreferenceStoreFaults, InspectPredictsTheOpenAndOnlyMakesTheFolder) {
    TempDirectory dir;
    const fs::path file = dir / "a" / "b" / "prefs.sqlite3";
    // The status tells what an open would do, so Created is reported although no file is made yet.
    EXPECT_EQ(PreferenceStore::Inspect(file).status, StoreStatus::Created);
    EXPECT_TRUE(fs::is_directory(file.parent_path()));
    EXPECT_FALSE(fs::exists(file));
    WriteBytes(file, "");
    EXPECT_EQ(PreferenceStore::Inspect(file).status, StoreStatus::EmptyFile);
    // The file is now both empty and read-only, and read-only has to win: a store could not be
    // written into it.
    fs::permissions(file, fs::perms::owner_read);
    const StoreHealth health = PreferenceStore::Inspect(file);
    EXPECT_EQ(health.status, StoreStatus::ReadOnly);
    EXPECT_EQ(health.where, file);
    EXPECT_FALSE(health.Keeps());
    // Still 0 bytes after two inspections, so no store was started in the file.
    EXPECT_EQ(ReadBytes(file), "");
}

}  // namespace
}  // namespace platform
