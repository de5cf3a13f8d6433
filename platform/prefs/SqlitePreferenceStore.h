#pragma once
// The preference store on SQLite: one table of (key, kind, value) rows, one autocommitted statement per
// set. Use from one thread (the main thread); the cached statements are shared by every call.

#include "platform/prefs/PreferenceStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePreferenceStore final : public PreferenceStore {
  public:
    // Never null. Only an out-of-memory failure makes it a store that keeps nothing (logged).
    static std::unique_ptr<SqlitePreferenceStore> OpenInMemory();
    // Never null. Creates the parent directories. A file that cannot be opened, is not a database, fails
    // the full integrity check or has another layout is renamed to "<file>.corrupt-<unix seconds>[-<n>]"
    // (never over an existing file) together with its journal, the error is logged naming the file, and a
    // new store is created at the original path. When the file was a damaged store of ours, every row that
    // can still be read from the moved copy (which stays as it was) is copied into the new store, and the
    // counts are logged with the error. If the new store cannot be made, it lives in memory (logged).
    static std::unique_ptr<SqlitePreferenceStore> OpenFile(const std::filesystem::path& file);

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
    // False when the write failed (reported).
    template <typename Bind>
    bool Write(std::string_view key, Kind kind, Bind&& bindValue);
    void ReportFailure(std::string_view action, std::string_view key) const;
    void ReportBadRow(std::string_view key) const;

    std::string location_;
    bool inMemory_;
    sqlite3* db_ = nullptr;
    Statement get_;
    Statement set_;
    Statement has_;
    Statement delete_;
    Statement deleteAll_;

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
