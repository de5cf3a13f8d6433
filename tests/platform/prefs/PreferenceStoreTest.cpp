/*
 * Checks the key-value preference store, first in memory and then on disk. The in-memory tests
 * cover exact round trips, typed reads, deletion and the separation of stores. The file tests
 * mostly put a file into some state, open the store on it, close it by leaving a scope and open it
 * again, since only a second open proves that a value reached the disk. LogCapture objects count
 * the lines logged while they live, so where one is created decides which steps it judges. Samples
 * holds one set of values for both groups.
 */
#include "platform/prefs/SqlitePreferenceStore.h"

#include "platform/core/Log.h"
#include "tests/platform/prefs/StoreFiles.h"
#include "tests/platform/prefs/TempDirectory.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <limits>
#include <random>
#include <set>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::RawDatabase;
using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

// The standard fixes the output of mt19937 for a given seed, so a seed gives the same bytes on
// every run and a failure can be repeated. One byte is taken from the low 8 bits of each number
// drawn.
std::string GarbageBytes(uint32_t seed, size_t size) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

// Finds the copies lying directly in the folder, not in subfolders. The order of a directory
// listing is unspecified, so callers either assert that there is exactly one copy before using it
// or collect the contents in a set.
std::vector<fs::path> FilesMovedAside(const fs::path& dir, const std::string& name) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string file = entry.path().filename().string();
        const bool isJournal = file.ends_with("-wal") || file.ends_with("-shm") || file.ends_with("-journal");
        // A copy's log is left out so that a file moved with its log counts once. The ".corrupt-"
        // part of the prefix keeps the live store out too: "prefs.sqlite3" itself does not match.
        if (file.starts_with(name + ".corrupt-") && !isJournal) found.push_back(entry.path());
    }
    return found;
}

// ---- Values and types ----------------------------------------------------------------------------------

// Values that break naive storage: float bit patterns SQLite's REAL would lose, NULs inside texts and
// keys, SQL in the data, an empty view with a null pointer.
struct Samples {
    // Keys are numbered by position in the arrays, and Expect builds the same keys, so a new array
    // entry is covered by both. A value stored under a key of its own needs a line in each method.
    static void Store(PreferenceStore& store) {
        for (size_t i = 0; i < kInts.size(); ++i) store.SetInt("int" + std::to_string(i), kInts[i]);
        for (size_t i = 0; i < kFloatBits.size(); ++i)
            store.SetFloat("float" + std::to_string(i), std::bit_cast<float>(kFloatBits[i]));
        for (size_t i = 0; i < Strings().size(); ++i)
            store.SetString("string" + std::to_string(i), Strings()[i]);
        // SQLite binds NULL when it is handed a null text pointer, so this view must still end up
        // as an empty text. Expect tells the two apart by passing "default" and wanting "".
        store.SetString("null view", std::string_view{});
        store.SetInt("", 11);
        // The length is given because the constructor from a plain literal would stop at the NUL
        // and make the key "k". Storing 12 here and 13 under "k" shows a store that cuts keys at a
        // NUL: the second set would overwrite the first.
        store.SetInt(std::string("k\0x", 3), 12);
        store.SetInt("k", 13);
        store.SetInt("'); DROP TABLE prefs; --", 14);
    }
    static void Expect(const PreferenceStore& store) {
        // The default 99 is not among the stored numbers, so a missing key cannot pass for a
        // stored one.
        for (size_t i = 0; i < kInts.size(); ++i)
            EXPECT_EQ(store.GetInt("int" + std::to_string(i), 99), kInts[i]);
        // Bits are compared because float comparison fails in both directions here: a NaN never
        // equals itself, and -0 equals 0 although the sign bit differs.
        for (size_t i = 0; i < kFloatBits.size(); ++i)
            EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat("float" + std::to_string(i))), kFloatBits[i])
                << "float " << i;
        for (size_t i = 0; i < Strings().size(); ++i)
            EXPECT_EQ(store.GetString("string" + std::to_string(i)), Strings()[i]) << "string " << i;
        EXPECT_TRUE(store.HasKey("null view"));
        EXPECT_EQ(store.GetString("null view", "default"), "");
        EXPECT_EQ(store.GetInt(""), 11);
        EXPECT_EQ(store.GetInt(std::string("k\0x", 3)), 12);
        EXPECT_EQ(store.GetInt("k"), 13);
        EXPECT_EQ(store.GetInt("'); DROP TABLE prefs; --"), 14);
    }
    static inline const std::vector<int32_t> kInts = {0, -1, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()};
    // -0, a quiet NaN with a payload, a negative NaN, infinity, the smallest subnormal, the largest float.
    static inline const std::vector<uint32_t> kFloatBits = {0x80000000u, 0x7fc00123u, 0xffc00001u,
                                                            0x7f800000u, 0x00000001u, 0x7f7fffffu};
    // Built on the first call and returned by reference, so the loops can index it repeatedly
    // without copying the text of 100000 characters.
    static const std::vector<std::string>& Strings() {
        static const std::vector<std::string> strings = {"",
                                                         "plain",
                                                         "h\xc3\xa9llo \xe2\x9c\x93",
                                                         std::string("a\0b", 3),
                                                         "'; DELETE FROM prefs; --",
                                                         std::string(100000, 'x')};
        return strings;
    }
};

TEST(PreferenceStoreValues, RoundTripExactly) {
    auto store = PreferenceStore::OpenInMemory();
    Samples::Store(*store);
    Samples::Expect(*store);
}

TEST(PreferenceStoreValues, ReadingAnotherTypeGivesTheDefault) {
    enum class Type { Int, Float, String };
    struct Case {
        const char* name;
        Type stored;
        // Must write to "key" the value that the checks below expect for its type: 42, 1.25 or
        // "text".
        std::function<void(PreferenceStore&)> set;
    };
    const std::vector<Case> cases = {
        {"int", Type::Int, [](PreferenceStore& s) { s.SetInt("key", 42); }},
        {"float", Type::Float, [](PreferenceStore& s) { s.SetFloat("key", 1.25f); }},
        {"string", Type::String, [](PreferenceStore& s) { s.SetString("key", "text"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = PreferenceStore::OpenInMemory();
        // Another type first: setting replaces the key's type as well as its value.
        if (c.stored == Type::String)
            store->SetInt("key", 7);
        else
            store->SetString("key", "other");
        c.set(*store);
        // Presence does not depend on the type asked for, even though two of the three reads below
        // give their defaults.
        EXPECT_TRUE(store->HasKey("key"));
        // Each stored type is read through all three getters. With the float stored, GetInt gives
        // -77, GetFloat gives 1.25 and GetString gives "fallback"; no getter converts.
        EXPECT_EQ(store->GetInt("key", -77), c.stored == Type::Int ? 42 : -77);
        EXPECT_EQ(store->GetFloat("key", 9.5f), c.stored == Type::Float ? 1.25f : 9.5f);
        EXPECT_EQ(store->GetString("key", "fallback"), c.stored == Type::String ? "text" : "fallback");
    }
}

TEST(PreferenceStoreValues, IntReadsFollowEveryChangeAfterAnEarlierRead) {
    // Each change comes after the key was read once (as present or as missing), so a remembered answer
    // would show here if a change left it stale.
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> change;
        // What GetInt returns with a default of -1, so -1 here means that no int is stored under
        // the key after the change.
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"set int", [](PreferenceStore& s) { s.SetInt("key", 9); }, 9},
        {"set int twice", [](PreferenceStore& s) { s.SetInt("key", 9), s.SetInt("key", -3); }, -3},
        {"set float", [](PreferenceStore& s) { s.SetFloat("key", 2.5f); }, -1},
        {"set string", [](PreferenceStore& s) { s.SetString("key", "x"); }, -1},
        {"delete key", [](PreferenceStore& s) { s.DeleteKey("key"); }, -1},
        {"delete all", [](PreferenceStore& s) { s.DeleteAll(); }, -1},
        {"delete then set", [](PreferenceStore& s) { s.DeleteAll(), s.SetInt("key", 4); }, 4},
    };
    // Seven changes from two starting states make fourteen runs, each on a new store so that no
    // answer carries over.
    for (const bool presentFirst : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (presentFirst ? ", read while set" : ", read while missing"));
            auto store = PreferenceStore::OpenInMemory();
            if (presentFirst) store->SetInt("key", 1);
            // This read is part of the setup as well as a check: it gives the store the chance to
            // remember an answer before the change.
            ASSERT_EQ(store->GetInt("key", -1), presentFirst ? 1 : -1);
            c.change(*store);
            EXPECT_EQ(store->GetInt("key", -1), c.expected);
            // The read just above could itself leave a remembered answer, so a second one checks
            // that this answer is right too.
            EXPECT_EQ(store->GetInt("key", -1), c.expected);
        }
}

TEST(PreferenceStoreValues, HasDeleteAndDeleteAll) {
    LogCapture log;
    auto store = PreferenceStore::OpenInMemory();
    store->SetInt("coins", 5);
    store->SetFloat("volume", 0.5f);
    store->SetString("name", "Ann");
    EXPECT_TRUE(store->HasKey("coins"));
    EXPECT_TRUE(store->HasKey("volume"));
    EXPECT_TRUE(store->HasKey("name"));
    EXPECT_FALSE(store->HasKey("missing"));

    store->DeleteKey("volume");
    // Deleting a key that does not exist is no error; the count at the end of the test covers it.
    store->DeleteKey("missing");
    EXPECT_FALSE(store->HasKey("volume"));
    EXPECT_EQ(store->GetFloat("volume", 2.0f), 2.0f);
    EXPECT_EQ(store->GetInt("coins"), 5);

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_FALSE(store->HasKey("name"));
    // The store must stay usable after everything was deleted, with the same key free to be set
    // again.
    store->SetInt("coins", 6);
    EXPECT_EQ(store->GetInt("coins"), 6);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Both stores are open at the same time, so a database shared behind them would show the first
// one's key in the second.
TEST(PreferenceStoreValues, InMemoryStoresAreSeparate) {
    auto first = PreferenceStore::OpenInMemory();
    auto second = PreferenceStore::OpenInMemory();
    first->SetInt("level", 3);
    EXPECT_FALSE(second->HasKey("level"));
}

// ---- File store ----------------------------------------------------------------------------------------

class PreferenceFileTest : public ::testing::Test {
  protected:
    fs::path File() const { return dir_ / "prefs.sqlite3"; }
    // GoogleTest builds a new fixture for each test, so tests share no files through it. The
    // stores are locals of the test bodies and are therefore closed before the directory object is
    // destroyed.
    TempDirectory dir_;
};

TEST_F(PreferenceFileTest, ValuesSurviveReopening) {
    // Neither folder is made here, so the open has to create both levels.
    const fs::path file = dir_ / "nested" / "deeper" / "prefs.sqlite3";
    LogCapture log;
    {
        auto store = PreferenceStore::OpenFile(file);
        Samples::Store(*store);
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
    }
    // The first store was closed at the end of the scope above, so everything read from here on
    // comes from the file. The log capture spans both opens.
    auto store = SqlitePreferenceStore::OpenFile(file);
    EXPECT_FALSE(store->IsInMemory());
    Samples::Expect(*store);
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(FilesMovedAside(file.parent_path(), "prefs.sqlite3").empty());
}

TEST_F(PreferenceFileTest, UnusableFileIsMovedAsideAndStoreStartsEmpty) {
    struct Case {
        const char* name;
        // Leaves a file at the given path that the store must refuse, and closes whatever it
        // opened, since the bytes are read right afterwards.
        std::function<void(const fs::path&)> damage;
    };
    // 300 values of 100 bytes come to 30000 bytes, which spreads the table over many pages and
    // takes the file past the 8192 bytes needed below. The store closes on return, before the file
    // is read or changed.
    const auto writeValues = [](const fs::path& file) {
        auto store = PreferenceStore::OpenFile(file);
        for (int i = 0; i < 300; ++i) store->SetString("k" + std::to_string(i), std::string(100, 'v'));
    };
    const std::vector<Case> cases = {
        {"garbage bytes", [](const fs::path& file) { WriteBytes(file, GarbageBytes(7, 4096)); }},
        {"damaged page",
         [&](const fs::path& file) {
             writeValues(file);
             std::string bytes = ReadBytes(file);
             // Bytes 4096 to 8191 must exist for the overwrite to keep the file's length. A failed
             // ASSERT leaves only this lambda, not the test around it.
             ASSERT_GT(bytes.size(), 8192u);
             bytes.replace(4096, 4096, GarbageBytes(8, 4096));  // the table's root page
             WriteBytes(file, bytes);
         }},
        {"another program's database",
         [](const fs::path& file) {
             // This is a sound SQLite database, so it has to be refused for its contents and not
             // for damage.
             RawDatabase db(file);
             db.Exec("CREATE TABLE scores (x); INSERT INTO scores VALUES (1);");
         }},
        {"newer layout version",
         [&](const fs::path& file) {
             writeValues(file);
             RawDatabase(file).Exec("PRAGMA user_version = 2");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        const fs::path file = dir / "prefs.sqlite3";
        c.damage(file);
        const std::string before = ReadBytes(file);

        // Created after the damage was done, so only lines from the open and the session count.
        LogCapture log;
        {
            auto store = SqlitePreferenceStore::OpenFile(file);
            EXPECT_EQ(log.Count(LogLevel::Error), 1u);
            EXPECT_TRUE(log.Contains(file.string()));
            EXPECT_FALSE(store->IsInMemory());
            // Two of the cases wrote k0 before the damage; its absence shows that the new store
            // did not take over old values.
            EXPECT_FALSE(store->HasKey("k0"));
            store->SetInt("after", 5);
        }
        const auto aside = FilesMovedAside(dir.Path(), "prefs.sqlite3");
        ASSERT_EQ(aside.size(), 1u);
        // Comparing inside EXPECT_TRUE makes a failure print the short message instead of two
        // files full of bytes.
        EXPECT_TRUE(ReadBytes(aside[0]) == before) << "the copy differs from the file";
        EXPECT_TRUE(log.Contains(aside[0].string()));

        log.Clear();
        auto reopened = PreferenceStore::OpenFile(file);
        // Reading the value back without an error shows that the replacement is a normal store on
        // disk, not one moved aside again at each start.
        EXPECT_EQ(reopened->GetInt("after"), 5);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

// A store whose rows lie out of key order passes SQLite's quick check, but look-ups by key miss them, so
// later sets of such keys could never be read back. The full check at open catches it: the file is moved
// aside untouched and the rows that can still be read start the new store.
TEST_F(PreferenceFileTest, FileFailingTheFullCheckKeepsItsReadableRowsInTheNewStore) {
    testing::WriteOutOfOrderStore(File());
    {
        RawDatabase db(File());
        // These assertions check the setup: the file must pass the quick check, fail the full one
        // and hide a row from a look-up. With other damage, the checks below would no longer prove
        // what they are meant to.
        ASSERT_EQ(db.QueryText("PRAGMA quick_check"), "ok") << "the damage the quick check misses";
        ASSERT_NE(db.QueryText("PRAGMA integrity_check"), "ok");
        ASSERT_EQ(db.QueryText("SELECT value FROM prefs WHERE key = 'coins'"), "") << "a look-up misses it";
    }
    const std::string before = ReadBytes(File());

    LogCapture log;
    {
        auto store = SqlitePreferenceStore::OpenFile(File());
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(File().string()));
        EXPECT_TRUE(log.Contains("integrity check failed"));
        // The three rows are coins, volume and name, each read back below.
        EXPECT_TRUE(log.Contains("with the 3 rows that could still be read (2 malformed rows left out)"));
        EXPECT_FALSE(store->IsInMemory());
        EXPECT_EQ(store->GetInt("coins"), 250);
        EXPECT_EQ(store->GetFloat("volume"), 0.5f);
        EXPECT_EQ(store->GetString("name"), "Zed");
        EXPECT_FALSE(store->HasKey("broken"));
        store->SetInt("coins", 300);
        EXPECT_EQ(store->GetInt("coins"), 300) << "a later set of a damaged key reads back";
    }
    const auto aside = FilesMovedAside(dir_.Path(), "prefs.sqlite3");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadBytes(aside[0]) == before) << "the copy differs from the file";
    EXPECT_FALSE(fs::exists(aside[0].native() + "-shm")) << "reading the copy left its index behind";

    log.Clear();
    auto reopened = PreferenceStore::OpenFile(File());
    // The reopened store gives the 300 set in the session, not the 250 brought over from the
    // damaged file, so the old rows are not read in again.
    EXPECT_EQ(reopened->GetInt("coins"), 300);
    EXPECT_EQ(reopened->GetString("name"), "Zed");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PreferenceFileTest, MovingAsideNeverOverwritesAnEarlierCopy) {
    LogCapture log;
    // Three different contents make the final comparison exact: an overwritten copy would be
    // missing from the set, and a wrongly moved store would be extra.
    const std::set<std::string> garbage = {GarbageBytes(1, 512), GarbageBytes(2, 512), GarbageBytes(3, 512)};
    for (const auto& bytes : garbage) {
        WriteBytes(File(), bytes);
        // The store closes at the end of each turn, before the next turn writes garbage over its
        // file. Each open therefore meets an unusable file again, and the moves follow one another
        // quickly, which tests that their names differ.
        auto store = PreferenceStore::OpenFile(File());
        store->SetInt("x", 1);
    }
    std::set<std::string> kept;
    for (const auto& file : FilesMovedAside(dir_.Path(), "prefs.sqlite3")) kept.insert(ReadBytes(file));
    EXPECT_EQ(kept, garbage);
}

// A crash leaves committed data in the write-ahead log; a file moved aside takes its log along, so the
// copy stays complete and the fresh store does not pick the old log up.
TEST_F(PreferenceFileTest, WriteAheadLogIsMovedAsideWithTheFile) {
    const fs::path source = dir_ / "source.sqlite3";
    {
        // Closing the last connection makes SQLite fold the log into the database and delete it,
        // so the copies have to be made inside this scope.
        RawDatabase db(source);
        db.Exec("PRAGMA journal_mode = WAL; CREATE TABLE scores (x); INSERT INTO scores VALUES (42);");
        // Copies taken while the connection is open: what a killed process leaves behind.
        fs::copy_file(source, File());
        fs::copy_file(source.native() + "-wal", File().native() + "-wal");
    }
    // Checks the setup: with an empty log, the test would say nothing about data that lives only
    // there.
    ASSERT_GT(fs::file_size(File().native() + "-wal"), 0u);

    LogCapture log;
    {
        auto store = SqlitePreferenceStore::OpenFile(File());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_FALSE(store->IsInMemory());
        store->SetInt("fresh", 1);
        EXPECT_EQ(store->GetInt("fresh"), 1);
    }
    const auto aside = FilesMovedAside(dir_.Path(), "prefs.sqlite3");
    ASSERT_EQ(aside.size(), 1u);
    // Checked before the copy is opened, because the connection below may fold the log in and
    // delete it when it closes.
    EXPECT_TRUE(fs::exists(aside[0].native() + "-wal"));
    // SQLite finds a log by the database's name plus "-wal", so 42 comes back only if both files
    // were moved under the same new name.
    EXPECT_EQ(RawDatabase(aside[0]).QueryText("SELECT x FROM scores"), "42");
}

TEST_F(PreferenceFileTest, FallsBackToMemoryWhenNoFileCanBeMade) {
    // A regular file stands where a folder is needed, so creating the store fails whatever
    // permissions the test runs with.
    WriteBytes(dir_ / "not-a-directory", "x");
    const fs::path file = dir_ / "not-a-directory" / "prefs.sqlite3";
    LogCapture log;
    auto store = SqlitePreferenceStore::OpenFile(file);
    EXPECT_TRUE(store->IsInMemory());
    EXPECT_GE(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(file.string()));
    store->SetInt("coins", 3);
    EXPECT_EQ(store->GetInt("coins"), 3);
}

TEST_F(PreferenceFileTest, FailedSetIsLoggedWithoutTheValue) {
    // A file whose table refuses one key: its sets fail for a reason other than a lock.
    { PreferenceStore::OpenFile(File())->SetInt("good", 1); }
    // The trigger belongs to the database file and aborts inserts of this one key, so the store
    // opened next meets a real SQLite error while its other keys still work.
    RawDatabase(File()).Exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused-key' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    auto store = PreferenceStore::OpenFile(File());
    // Started after the open, so the single error counted is that of the refused set.
    LogCapture log;
    store->SetString("refused-key", "secret-value");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("refused-key"));
    EXPECT_FALSE(log.Contains("secret-value"));
    EXPECT_EQ(store->GetString("refused-key", "none"), "none");
    EXPECT_EQ(store->PendingWrites(), 0u) << "only a lock makes a set wait";

    // A refused set must not spoil the next one.
    store->SetString("other-key", "written");
    EXPECT_EQ(store->GetString("other-key"), "written");
}

TEST_F(PreferenceFileTest, MalformedRowsGiveTheDefault) {
    { PreferenceStore::OpenFile(File())->SetInt("good", 1); }
    // The middle column is the type: 0 for int, 1 for float, 2 for string. 1099511627776 is 2 to
    // the power 40 and does not fit 32 bits. Floats are kept as their bit pattern in an integer,
    // so both the real 2.5 and the negative number are malformed.
    RawDatabase(File()).Exec(
        "INSERT INTO prefs VALUES ('text as int', 0, 'abc'), ('int too wide', 0, 1099511627776),"
        " ('real as float', 1, 2.5), ('negative float bits', 1, -1), ('number as string', 2, 12)");
    LogCapture log;
    auto store = PreferenceStore::OpenFile(File());
    EXPECT_EQ(store->GetInt("text as int", -1), -1);
    EXPECT_EQ(store->GetInt("int too wide", -1), -1);
    EXPECT_EQ(store->GetFloat("real as float", -1.0f), -1.0f);
    EXPECT_EQ(store->GetFloat("negative float bits", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("number as string", "d"), "d");
    EXPECT_EQ(store->GetInt("good"), 1);
    // One warning for each of the five malformed reads; the sound row adds none. With no error
    // logged, such rows do not make the open reject the file.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace platform
