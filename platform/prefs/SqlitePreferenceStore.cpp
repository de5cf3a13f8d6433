// Sections: [Layout] the table and its checks, [Open] opening, moving a bad file aside, [Read] gets,
// [Write] sets and deletes, [Pending] sets that wait for another program's lock.
#include "platform/prefs/SqlitePreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/prefs/SqliteMemoryPool.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fcntl.h>

#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <limits>
#include <system_error>
#include <thread>

namespace platform {

namespace fs = std::filesystem;

namespace {

// [Layout] -----------------------------------------------------------------------------------------------
// `value` has no declared type, so SQLite keeps each value exactly as bound: ints and float bit patterns
// as INTEGER, strings as TEXT. Floats are stored as their 32-bit pattern (unsigned) rather than REAL
// because SQLite turns a NaN into NULL and we promise a bit-exact read-back.
constexpr int kLayoutVersion = 1;
constexpr const char* kCreateLayout =
    "BEGIN;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// After opening, nothing waits for another connection's lock: a set that meets one waits in memory.
constexpr int kPlayBusyTimeoutMs = 0;
// How often closing tries again to write the sets that wait.
constexpr std::chrono::milliseconds kRetryPause{20};

std::string ErrorText(sqlite3* db, int code) {
    return db ? std::string(sqlite3_errmsg(db)) : std::string(sqlite3_errstr(code));
}

// Runs a statement that yields one row; returns its first column as text (empty when no row).
bool QueryText(sqlite3* db, const char* sql, std::string& out, std::string& reason, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            out = text ? text : "";
            code = SQLITE_OK;
        } else if (code == SQLITE_DONE) {
            out.clear();
            code = SQLITE_OK;
        }
    }
    if (code != SQLITE_OK) reason = ErrorText(db, code);
    sqlite3_finalize(statement);
    return code == SQLITE_OK;
}

enum class Layout { Empty, Ours, Unusable };

// Reads, never writes: a file that turns out not to be ours is moved aside exactly as it was found.
Layout InspectLayout(sqlite3* db, std::string& reason, int& code) {
    std::string version, objects, columns;
    if (!QueryText(db, "PRAGMA user_version", version, reason, code)) return Layout::Unusable;
    if (!QueryText(db, "SELECT count(*) FROM sqlite_schema", objects, reason, code)) return Layout::Unusable;
    if (version == "0" && objects == "0") return Layout::Empty;
    if (!QueryText(
            db,
            "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('prefs') ORDER BY cid)",
            columns, reason, code))
        return Layout::Unusable;
    if (version != std::to_string(kLayoutVersion) || columns != "key,kind,value") {
        code = SQLITE_FORMAT;
        reason = fmt::format("not a preference store of this game (layout version {}, columns '{}')", version,
                             columns);
        return Layout::Unusable;
    }
    return Layout::Ours;
}

// [Open] -------------------------------------------------------------------------------------------------
bool IsBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

// Only a file that is not a sound store of ours is moved aside; one that could not be opened for any other
// reason (permissions, a full disk, an I/O error) may be perfectly good and stays where it is.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// Renames without ever replacing an existing target (renameat2 where the file system supports it).
std::error_code RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return {errno, std::generic_category()};
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) return std::make_error_code(std::errc::file_exists);
    fs::rename(from, to, ec);
    return ec;
}

// Moves the file and its journals aside; returns the new path of the file, or empty with the reason.
// The write-ahead log and the rollback journal go along: they belong to the moved copy (the log may hold
// its latest commits), and left at the old path SQLite would either discard them or apply them to the
// fresh file. The shared-memory index is only a cache of the log; it is removed.
fs::path MoveAside(const fs::path& file, std::string& reason) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const std::string base = file.native() + ".corrupt-" + std::to_string(seconds.count());
    fs::path aside;
    for (int n = 0;; ++n) {
        fs::path candidate = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        const std::error_code ec = RenameNoReplace(file, candidate);
        if (!ec) {
            aside = std::move(candidate);
            break;
        }
        if (ec != std::errc::file_exists || n >= 1000) {
            reason = ec.message();
            return {};
        }
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        const fs::path journal = file.native() + suffix;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(journal, ec))) continue;
        if (RenameNoReplace(journal, aside.native() + suffix) && !fs::remove(journal, ec)) {
            reason = fmt::format("could not move or remove {}: {}", journal.string(), ec.message());
            return {};
        }
    }
    std::error_code ignored;
    fs::remove(file.native() + "-shm", ignored);
    return aside;
}

// [Read] / [Write] helpers ----------------------------------------------------------------------------------
// Resets a cached statement when the call ends, so that no read snapshot stays open between calls (an
// open one would hold back the log checkpoint) and no bound pointer outlives the caller's key.
class ResetScope {
  public:
    explicit ResetScope(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetScope() {
        if (!statement_) return;
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetScope(const ResetScope&) = delete;
    ResetScope& operator=(const ResetScope&) = delete;

  private:
    sqlite3_stmt* statement_;
};

// A null data pointer would bind SQL NULL; an empty view is an empty text.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

}  // namespace

void SqlitePreferenceStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string location, bool inMemory)
    : location_(std::move(location)), inMemory_(inMemory) {
    // Before this store's first SQLite call: the allocator can only be set while SQLite is unstarted.
    SqliteMemoryPool::Install();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    WriteWaiting(kQuitWait);
    Close();
}

void SqlitePreferenceStore::Close() {
    get_.reset();
    set_.reset();
    has_.reset();
    delete_.reset();
    deleteAll_.reset();
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    ints_.clear();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePreferenceStore::Open(std::string& reason, int& code) {
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    code = sqlite3_open_v2(location_.c_str(), &db_, flags, nullptr);
    if (code != SQLITE_OK) {
        reason = ErrorText(db_, code);
        Close();
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Opening happens before play and may wait a little for another program's lock; play never does.
    sqlite3_busy_timeout(db_, static_cast<int>(kOpenWait.count()));
    // SQLite opens a write-protected file read-only without complaint; every set would then fail.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        code = SQLITE_READONLY;
        reason = "the file is read-only";
        Close();
        return false;
    }
    // Until the file has passed its checks, closing must not fold a write-ahead log into it: a file we
    // reject is moved aside untouched, log included.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The full check, not the quick one: a file whose rows are out of key order passes the quick check,
    // and keys stored in the wrong place can then never be read back. The store is small.
    std::string check, mode;
    bool ok = QueryText(db_, "PRAGMA integrity_check", check, reason, code);
    if (ok && check != "ok") {
        code = SQLITE_CORRUPT;
        reason = "integrity check failed: " + check;
        ok = false;
    }
    const Layout layout = ok ? InspectLayout(db_, reason, code) : Layout::Unusable;
    ok = layout != Layout::Unusable;
    // Durability: in WAL mode each autocommitted set appends its frames to the log with write() before
    // sqlite3_step returns, so once a set has returned the value sits in the OS page cache and survives the
    // process being killed at any moment. synchronous=NORMAL skips the fsync per commit (the log is synced
    // at checkpoints); only a power loss or OS crash can drop the last few sets, and the file stays
    // consistent even then. FULL would add an fsync to every set, which is milliseconds on some disks, and
    // the game sets preferences during play.
    ok = ok && QueryText(db_, "PRAGMA journal_mode = WAL", mode, reason, code) &&
         QueryText(db_, "PRAGMA synchronous = NORMAL", check, reason, code);
    if (ok && layout == Layout::Empty) {
        code = sqlite3_exec(db_, kCreateLayout, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            reason = ErrorText(db_, code);
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            ok = false;
        }
    }
    const auto prepare = [&](Statement& statement, const char* sql) {
        if (!ok) return;
        sqlite3_stmt* raw = nullptr;
        code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        if (code != SQLITE_OK) {
            reason = ErrorText(db_, code);
            ok = false;
        }
    };
    prepare(get_, "SELECT kind, value FROM prefs WHERE key = ?1");
    prepare(set_,
            "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    prepare(has_, "SELECT 1 FROM prefs WHERE key = ?1");
    prepare(delete_, "DELETE FROM prefs WHERE key = ?1");
    prepare(deleteAll_, "DELETE FROM prefs");
    prepare(begin_, "BEGIN IMMEDIATE");
    prepare(commit_, "COMMIT");
    prepare(rollback_, "ROLLBACK");
    if (!ok) {
        Close();
        return false;
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db_, kPlayBusyTimeoutMs);
    return true;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenInMemory() {
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(":memory:", true));
    std::string reason;
    int code = SQLITE_OK;
    if (!store->Open(reason, code))
        Log::Error(fmt::format(
            "Preference store: could not create an in-memory store ({}); nothing will be kept", reason));
    return store;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::InMemoryFor(StoreHealth health) {
    const std::string where = health.where.empty() || health.where == health.file
                                  ? std::string()
                                  : " (" + health.where.string() + ")";
    Log::Error(fmt::format(
        "Preference store {}: {}{}; the file was left as it was, and this session's preferences live in "
        "memory only",
        health.file.string(), health.cause, where));
    std::unique_ptr<SqlitePreferenceStore> store = OpenInMemory();
    store->health_ = std::move(health);
    return store;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenFile(const fs::path& file) {
    const std::string name = file.string();
    StoreHealth health = PreferenceStore::Inspect(file);
    if (!health.Keeps()) return InMemoryFor(std::move(health));
    if (health.status == StoreStatus::EmptyFile)
        Log::Warning(
            fmt::format("Preference store {}: the file was empty (0 bytes); it becomes a new store", name));

    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(name, false));
    store->health_ = health;
    std::string reason;
    int code = SQLITE_OK;
    if (store->Open(reason, code)) return store;
    health.where = file;
    if (IsBusy(code)) {
        // Another process (a second copy of the game, a backup) holds the file: it is healthy, leave it.
        health.status = StoreStatus::Busy;
        health.cause = fmt::format("another program holds the file ({})", reason);
        return InMemoryFor(std::move(health));
    }
    if (!IsDamage(code)) {
        health.status = (code & 0xff) == SQLITE_READONLY ? StoreStatus::ReadOnly : StoreStatus::Unavailable;
        health.cause = fmt::format("the file cannot be opened ({})", reason);
        return InMemoryFor(std::move(health));
    }

    // A damaged store of ours keeps what can still be read; another program's file or another layout is
    // only moved aside.
    const bool damaged = (code & 0xff) == SQLITE_CORRUPT;
    std::string moveError;
    const fs::path aside = MoveAside(file, moveError);
    if (aside.empty()) {
        health.status = StoreStatus::Unavailable;
        health.cause =
            fmt::format("the file cannot be used ({}) and could not be moved aside ({})", reason, moveError);
        return InMemoryFor(std::move(health));
    }
    std::string freshReason;
    const bool fresh = store->Open(freshReason, code);
    std::string outcome = fresh ? "started empty" : "could not start a new store there";
    Salvage kept;
    if (fresh && damaged) {
        kept = store->CopyReadableRows(aside);
        outcome = fmt::format(
            "started a new store with the {} rows that could still be read ({} malformed "
            "rows left out{})",
            kept.copied, kept.malformed,
            kept.stop.empty() ? "" : "; the rest could not be read: " + kept.stop);
    }
    Log::Error(fmt::format("Preference store {}: cannot be used ({}); moved it aside to {} and {}", name,
                           reason, aside.string(), outcome));
    health.status = StoreStatus::MovedAside;
    health.cause = reason;
    health.movedAside = aside;
    health.salvaged = kept.copied;
    health.malformed = kept.malformed;
    if (fresh) {
        store->health_ = std::move(health);
        return store;
    }
    health.status = StoreStatus::Unavailable;
    health.cause = fmt::format("a new store could not be made after the old one was moved aside to {} ({})",
                               aside.string(), freshReason);
    return InMemoryFor(std::move(health));
}

SqlitePreferenceStore::Salvage SqlitePreferenceStore::CopyReadableRows(const fs::path& damaged) {
    Salvage result;
    const std::string wal = damaged.native() + "-wal";
    std::error_code ec;
    const bool hadLog = fs::exists(fs::symlink_status(wal, ec));
    sqlite3* source = nullptr;
    int code = sqlite3_open_v2(damaged.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    std::string reason;
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(source, 1);
        // Only rows of our own layout are ours to copy.
        if (InspectLayout(source, reason, code) != Layout::Ours) {
            result.stop = reason.empty() ? "its layout cannot be read" : reason;
        } else {
            sqlite3_stmt* rows = nullptr;
            // A plain scan in storage order reaches rows that look-ups by key can no longer find.
            code = sqlite3_prepare_v2(source, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr);
            sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
            while (code == SQLITE_OK && (code = sqlite3_step(rows)) == SQLITE_ROW) {
                code = SQLITE_OK;
                const bool keyOk = sqlite3_column_type(rows, 0) == SQLITE_TEXT;
                const bool kindOk = sqlite3_column_type(rows, 1) == SQLITE_INTEGER;
                const sqlite3_int64 kind = sqlite3_column_int64(rows, 1);
                const int type = sqlite3_column_type(rows, 2);
                const sqlite3_int64 number = sqlite3_column_int64(rows, 2);
                bool valueOk = false;
                if (kindOk && kind == static_cast<int>(Kind::Int))
                    valueOk = type == SQLITE_INTEGER && number >= std::numeric_limits<int32_t>::min() &&
                              number <= std::numeric_limits<int32_t>::max();
                else if (kindOk && kind == static_cast<int>(Kind::Float))
                    valueOk = type == SQLITE_INTEGER && number >= 0 &&
                              number <= std::numeric_limits<uint32_t>::max();
                else if (kindOk && kind == static_cast<int>(Kind::String))
                    valueOk = type == SQLITE_TEXT;
                if (!keyOk || !valueOk) {
                    ++result.malformed;
                    continue;
                }
                sqlite3_stmt* set = set_.get();
                ResetScope scope(set);
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
                const int keySize = sqlite3_column_bytes(rows, 0);
                if (sqlite3_bind_text64(set, 1, key ? key : "", keySize, SQLITE_TRANSIENT, SQLITE_UTF8) ==
                        SQLITE_OK &&
                    sqlite3_bind_int64(set, 2, kind) == SQLITE_OK &&
                    sqlite3_bind_value(set, 3, sqlite3_column_value(rows, 2)) == SQLITE_OK &&
                    sqlite3_step(set) == SQLITE_DONE)
                    ++result.copied;
                else
                    ++result.malformed;
            }
            if (code != SQLITE_DONE) result.stop = ErrorText(source, code);
            sqlite3_finalize(rows);
            if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
                result.stop = "the copied rows could not be stored: " + ErrorText(db_, SQLITE_ERROR);
                result.copied = 0;
            }
        }
    } else {
        result.stop = ErrorText(source, code);
    }
    sqlite3_close(source);
    // Reading a log-mode copy may have made its index (and an empty log); they are not part of the copy.
    fs::remove(damaged.native() + "-shm", ec);
    if (!hadLog && fs::exists(wal, ec) && fs::file_size(wal, ec) == 0) fs::remove(wal, ec);
    return result;
}

// [Read] -------------------------------------------------------------------------------------------------
bool SqlitePreferenceStore::FindRow(sqlite3_stmt* statement, std::string_view key, Kind kind) const {
    bool failed = false;
    return FindRow(statement, key, kind, failed);
}

bool SqlitePreferenceStore::FindRow(sqlite3_stmt* statement, std::string_view key, Kind kind,
                                    bool& failed) const {
    failed = false;
    if (BindText(statement, 1, key) != SQLITE_OK) {
        ReportFailure("read", key);
        failed = true;
        return false;
    }
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) return sqlite3_column_int(statement, 0) == static_cast<int>(kind);
    if (code != SQLITE_DONE) {
        ReportFailure("read", key);
        failed = true;
    }
    return false;
}

void SqlitePreferenceStore::ForgetInt(std::string_view key) const {
    if (auto it = ints_.find(key); it != ints_.end()) ints_.erase(it);
}

int32_t SqlitePreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    if (!db_) return defaultValue;
    if (auto it = ints_.find(key); it != ints_.end()) return it->second.value_or(defaultValue);
    if (const Change* change = nullptr; ReadsPending(key, change)) {
        if (!change || change->deleted || change->kind != Kind::Int) return defaultValue;
        return static_cast<int32_t>(change->number);
    }
    sqlite3_stmt* statement = get_.get();
    ResetScope scope(statement);
    bool failed = false;
    if (!FindRow(statement, key, Kind::Int, failed)) {
        // Absent or of another kind; a failed read (reported) is asked again next time.
        if (!failed) ints_.emplace(std::string(key), std::nullopt);
        return defaultValue;
    }
    // The type first: reading the value may convert it, after which the type reads as the new one.
    const bool isInteger = sqlite3_column_type(statement, 1) == SQLITE_INTEGER;
    const sqlite3_int64 value = sqlite3_column_int64(statement, 1);
    if (!isInteger || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        ReportBadRow(key);
        return defaultValue;
    }
    ints_.emplace(std::string(key), static_cast<int32_t>(value));
    return static_cast<int32_t>(value);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    if (!db_) return defaultValue;
    if (const Change* change = nullptr; ReadsPending(key, change)) {
        if (!change || change->deleted || change->kind != Kind::Float) return defaultValue;
        return std::bit_cast<float>(static_cast<uint32_t>(change->number));
    }
    sqlite3_stmt* statement = get_.get();
    ResetScope scope(statement);
    if (!FindRow(statement, key, Kind::Float)) return defaultValue;
    const bool isInteger = sqlite3_column_type(statement, 1) == SQLITE_INTEGER;
    const sqlite3_int64 bits = sqlite3_column_int64(statement, 1);
    if (!isInteger || bits < 0 || bits > std::numeric_limits<uint32_t>::max()) {
        ReportBadRow(key);
        return defaultValue;
    }
    return std::bit_cast<float>(static_cast<uint32_t>(bits));
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (!db_) return std::string(defaultValue);
    if (const Change* change = nullptr; ReadsPending(key, change)) {
        if (!change || change->deleted || change->kind != Kind::String) return std::string(defaultValue);
        return change->text;
    }
    sqlite3_stmt* statement = get_.get();
    ResetScope scope(statement);
    if (!FindRow(statement, key, Kind::String)) return std::string(defaultValue);
    if (sqlite3_column_type(statement, 1) != SQLITE_TEXT) {
        ReportBadRow(key);
        return std::string(defaultValue);
    }
    // Text first, then its length: the byte count keeps embedded NULs.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    const int size = sqlite3_column_bytes(statement, 1);
    if (!text) {
        ReportFailure("read", key);
        return std::string(defaultValue);
    }
    return std::string(text, static_cast<size_t>(size));
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    if (!db_) return false;
    if (const Change* change = nullptr; ReadsPending(key, change)) return change && !change->deleted;
    sqlite3_stmt* statement = has_.get();
    ResetScope scope(statement);
    if (BindText(statement, 1, key) != SQLITE_OK) {
        ReportFailure("read", key);
        return false;
    }
    const int code = sqlite3_step(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) ReportFailure("read", key);
    return code == SQLITE_ROW;
}

// [Write] ------------------------------------------------------------------------------------------------
int SqlitePreferenceStore::Apply(std::string_view key, bool deleted, Kind kind, int64_t number,
                                 std::string_view text) {
    sqlite3_stmt* statement = deleted ? delete_.get() : set_.get();
    ResetScope scope(statement);
    int code = BindText(statement, 1, key);
    if (code == SQLITE_OK && !deleted) {
        code = sqlite3_bind_int(statement, 2, static_cast<int>(kind));
        if (code == SQLITE_OK)
            code = kind == Kind::String ? BindText(statement, 3, text)
                                        : sqlite3_bind_int64(statement, 3, number);
    }
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

void SqlitePreferenceStore::NoteBusy() {
    Log::Warning(fmt::format(
        "Preference store {}: another program holds the file; changes wait in memory and are written as "
        "soon as it is free",
        location_));
    pendingSince_ = std::chrono::steady_clock::now();
}

bool SqlitePreferenceStore::Write(std::string_view key, bool deleted, Kind kind, int64_t number,
                                  std::string_view text) {
    if (!db_) return false;
    // Behind changes that wait, a change waits too: the file must get them in the order they were made.
    if (PendingWrites() > 0) {
        AddPending(key, deleted, kind, number, text);
        return TryWritePending() != Outcome::Failed;
    }
    const int code = Apply(key, deleted, kind, number, text);
    if (code == SQLITE_OK) return true;
    if (IsBusy(code)) {
        NoteBusy();
        AddPending(key, deleted, kind, number, text);
        return true;
    }
    ReportFailure(deleted ? "delete" : "write", key);
    return false;
}

void SqlitePreferenceStore::SetInt(std::string_view key, int32_t value) {
    const bool written = Write(key, false, Kind::Int, value, {});
    auto it = ints_.find(key);
    if (!written) {
        // What a failed write left is not known: the next read asks the store.
        if (it != ints_.end()) ints_.erase(it);
    } else if (it != ints_.end()) {
        it->second = value;  // a key set every frame is remembered without a new entry
    } else {
        ints_.emplace(std::string(key), value);
    }
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    ForgetInt(key);
    Write(key, false, Kind::Float, static_cast<int64_t>(std::bit_cast<uint32_t>(value)), {});
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    ForgetInt(key);
    Write(key, false, Kind::String, 0, value);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (!db_) return;
    ForgetInt(key);
    Write(key, true, Kind::Int, 0, {});
}

void SqlitePreferenceStore::DeleteAll() {
    if (!db_) return;
    ints_.clear();
    if (PendingWrites() == 0) {
        sqlite3_stmt* statement = deleteAll_.get();
        ResetScope scope(statement);
        const int code = sqlite3_step(statement);
        if (code == SQLITE_DONE) return;
        if (!IsBusy(code)) {
            Log::Error(fmt::format("Preference store {}: could not delete all keys: {}", location_,
                                   sqlite3_errmsg(db_)));
            return;
        }
        NoteBusy();
    }
    // Every change before it is undone by it.
    pending_.clear();
    pendingWipe_ = true;
    TryWritePending();
}

// [Pending] ----------------------------------------------------------------------------------------------
const SqlitePreferenceStore::Change* SqlitePreferenceStore::FindPending(std::string_view key) const {
    for (const Change& change : pending_)
        if (change.key == key) return &change;
    return nullptr;
}

bool SqlitePreferenceStore::ReadsPending(std::string_view key, const Change*& change) const {
    if (PendingWrites() == 0) return false;
    change = FindPending(key);
    return change || pendingWipe_;
}

void SqlitePreferenceStore::AddPending(std::string_view key, bool deleted, Kind kind, int64_t number,
                                       std::string_view text) {
    Change* change = const_cast<Change*>(FindPending(key));
    if (!change) change = &pending_.emplace_back();
    change->key.assign(key.data() ? key.data() : "", key.size());
    change->deleted = deleted;
    change->kind = kind;
    change->number = number;
    change->text.assign(text.data() ? text.data() : "", text.size());
}

SqlitePreferenceStore::Outcome SqlitePreferenceStore::TryWritePending() {
    if (PendingWrites() == 0) return Outcome::Written;
    const auto step = [](const Statement& statement) {
        ResetScope scope(statement.get());
        const int code = sqlite3_step(statement.get());
        return code == SQLITE_DONE ? SQLITE_OK : code;
    };
    int code = step(begin_);
    if (IsBusy(code)) return Outcome::Busy;
    const size_t count = PendingWrites();
    if (code == SQLITE_OK && pendingWipe_) code = step(deleteAll_);
    for (size_t i = 0; code == SQLITE_OK && i < pending_.size(); ++i) {
        const Change& c = pending_[i];
        code = Apply(c.key, c.deleted, c.kind, c.number, c.text);
    }
    if (code == SQLITE_OK) code = step(commit_);
    if (code != SQLITE_OK) {
        const std::string error = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) step(rollback_);
        if (IsBusy(code)) return Outcome::Busy;
        // Not a lock: trying again would fail the same way. What the file holds is read from it again.
        Log::Error(fmt::format("Preference store {}: could not write {} waiting changes: {}; they are lost",
                               location_, count, error));
        ints_.clear();
    } else {
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - pendingSince_;
        Log::Info(fmt::format(
            "Preference store {}: written again; the {} changes that waited {:.1f} s are in the file",
            location_, count, waited.count()));
    }
    pending_.clear();
    pendingWipe_ = false;
    return code == SQLITE_OK ? Outcome::Written : Outcome::Failed;
}

bool SqlitePreferenceStore::WriteWaiting(std::chrono::milliseconds limit) {
    if (PendingWrites() == 0) return true;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const Outcome outcome = TryWritePending();
        if (outcome != Outcome::Busy) return outcome == Outcome::Written;
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kRetryPause);
    }
    Log::Error(fmt::format(
        "Preference store {}: another program still held the file after {:.1f} s; {} changes of this session "
        "could not be written and are lost",
        location_, std::chrono::duration<double>(limit).count(), PendingWrites()));
    pending_.clear();
    pendingWipe_ = false;
    ints_.clear();
    return false;
}

// Values are never logged: they may be anything the game chose to keep.
void SqlitePreferenceStore::ReportFailure(std::string_view action, std::string_view key) const {
    Log::Error(fmt::format("Preference store {}: could not {} key \"{}\": {}", location_, action, key,
                           sqlite3_errmsg(db_)));
}

void SqlitePreferenceStore::ReportBadRow(std::string_view key) const {
    Log::Warning(fmt::format("Preference store {}: key \"{}\" holds a malformed value; using the default",
                             location_, key));
}

}  // namespace platform
