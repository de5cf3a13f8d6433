#pragma once
// The preference store on SQLite: one table of (key, kind, value) rows, one autocommitted statement per
// set. Use from one thread (the main thread); the cached statements are shared by every call.
// A set never waits for another program's lock: it joins the waiting sets (one entry per key, in the order
// the keys were first set), which every later set tries to write, all in one transaction, so a kill leaves
// either all of them or none in the file. Reads look at the waiting sets first.

#include "platform/prefs/PreferenceStore.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePreferenceStore final : public PreferenceStore {
  public:
    // Never null. Only an out-of-memory failure makes it a store that keeps nothing (logged).
    static std::unique_ptr<SqlitePreferenceStore> OpenInMemory();
    // Never null. Creates the parent directories. A file that is not a database, fails the full integrity
    // check or has another layout is renamed to "<file>.corrupt-<unix seconds>[-<n>]" (never over an
    // existing file) together with its journal, the error is logged naming the file, and a new store is
    // created at the original path. When the file was a damaged store of ours, every row that can still be
    // read from the moved copy (which stays as it was) is copied into the new store, and the counts are
    // logged with the error. A file or folder that cannot be written (PreferenceStore::Inspect), a file
    // another program holds for longer than kOpenWait, or one that fails to open for another reason, is
    // left exactly as it was: the store lives in memory (logged) and Health() says why.
    static std::unique_ptr<SqlitePreferenceStore> OpenFile(const std::filesystem::path& file);
    // How long opening waits for another program's lock before the file counts as busy.
    static constexpr std::chrono::milliseconds kOpenWait{500};

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    const StoreHealth& Health() const override { return health_; }
    size_t PendingWrites() const override { return pending_.size() + (pendingWipe_ ? 1 : 0); }
    bool WriteWaiting(std::chrono::milliseconds limit) override;

    // True when the values live only in memory (asked for, or the fallback after a failed file open).
    bool IsInMemory() const { return inMemory_; }
    // The file path, or ":memory:".
    const std::string& Location() const { return location_; }

  private:
    enum class Kind : int { Int = 0, Float = 1, String = 2 };
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    SqlitePreferenceStore(std::string location, bool inMemory);
    // An in-memory store standing in for a file that is not used; logs why.
    static std::unique_ptr<SqlitePreferenceStore> InMemoryFor(StoreHealth health);
    // Opens and checks the database and prepares the statements; on failure returns false with the
    // reason and the SQLite result code, and leaves the store closed.
    bool Open(std::string& reason, int& code);
    void Close();

    struct Salvage {
        int copied = 0;     // rows copied into this store
        int malformed = 0;  // rows read but left out: a key, kind or value of the wrong form
        std::string stop;   // why reading ended before the last row, or empty
    };
    // Copies the readable rows of a damaged store file (opened read-only) into this open store.
    Salvage CopyReadableRows(const std::filesystem::path& damaged);

    // Steps the lookup for the key; true when a row of that kind is current (read column 1, then let the
    // caller's reset scope end).
    bool FindRow(sqlite3_stmt* statement, std::string_view key, Kind kind) const;
    // The same; `failed` tells a reported read failure from a missing row.
    bool FindRow(sqlite3_stmt* statement, std::string_view key, Kind kind, bool& failed) const;
    // A set or delete as it waits for the file: `deleted`, or a value of `kind` (ints and float bits in
    // `number`, strings in `text`).
    struct Change {
        std::string key;
        bool deleted = false;
        Kind kind = Kind::Int;
        int64_t number = 0;
        std::string text;
    };
    // Writes the change now, or adds it to the waiting sets when the file is held (or others wait). False
    // when it failed for another reason (reported).
    bool Write(std::string_view key, bool deleted, Kind kind, int64_t number, std::string_view text);
    // One statement for the change; the SQLite result (SQLITE_OK when done).
    int Apply(std::string_view key, bool deleted, Kind kind, int64_t number, std::string_view text);
    void AddPending(std::string_view key, bool deleted, Kind kind, int64_t number, std::string_view text);
    // Logs that changes begin to wait, and from when.
    void NoteBusy();
    enum class Outcome { Written, Busy, Failed };
    // One try at writing every waiting change in one transaction. Written (or nothing waited); Busy: they
    // all still wait; Failed (logged): they could not be written for another reason and are dropped.
    Outcome TryWritePending();
    // The waiting change of the key, or null.
    const Change* FindPending(std::string_view key) const;
    // True when the read of the key must not go to the file: a change of it waits, or a DeleteAll does.
    bool ReadsPending(std::string_view key, const Change*& change) const;
    void ReportFailure(std::string_view action, std::string_view key) const;
    void ReportBadRow(std::string_view key) const;

    std::string location_;
    bool inMemory_;
    StoreHealth health_;
    sqlite3* db_ = nullptr;
    Statement get_;
    Statement set_;
    Statement has_;
    Statement delete_;
    Statement deleteAll_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;

    // The changes that wait for another program's lock to go, one per key in first-set order (a few keys
    // change during play, so a scan finds them), and whether a DeleteAll waits before them.
    std::vector<Change> pending_;
    bool pendingWipe_ = false;
    std::chrono::steady_clock::time_point pendingSince_{};

    // Int reads the game makes every frame (counts, levels) are answered from memory: a query allocates
    // inside SQLite. Holds what the store held at the last read or write of the key through this store
    // (nullopt: no int row); writes and deletes keep it current.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    mutable std::unordered_map<std::string, std::optional<int32_t>, KeyHash, std::equal_to<>> ints_;
    void ForgetInt(std::string_view key) const;
};

}  // namespace platform
