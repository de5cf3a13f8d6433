#pragma once
// Store files the store did not write, for its tests: a plain connection for arranging foreign layouts and
// held locks, and a store of ours damaged in a way only the full check sees.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform::testing {

class RawDatabase {
  public:
    explicit RawDatabase(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
        sqlite3_free(error);
    }
    std::string QueryText(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return out;
    }

  private:
    sqlite3* db_ = nullptr;
};

// Rows written in descending key order, then the schema told they are ascending: the quick check passes,
// look-ups by key miss the rows, the full check fails, and a scan still reads every row. Three rows of the
// right form (coins 250, volume 0.5, name "Zed") and two of the wrong one.
inline void WriteOutOfOrderStore(const std::filesystem::path& file) {
    RawDatabase db(file);
    db.Exec(
        "PRAGMA journal_mode = WAL;"
        "CREATE TABLE prefs (key TEXT PRIMARY KEY DESC NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
        " WITHOUT ROWID;"
        "PRAGMA user_version = 1;"
        "INSERT INTO prefs VALUES ('coins', 0, 250), ('volume', 1, " +
        std::to_string(std::bit_cast<uint32_t>(0.5f)) +
        "), ('name', 2, 'Zed'), ('broken', 0, 'not a number'), ('odd kind', 9, 1);"
        "PRAGMA writable_schema = ON;"
        "UPDATE sqlite_schema SET sql = 'CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
        "NOT NULL, value NOT NULL) WITHOUT ROWID' WHERE name = 'prefs';");
}

}  // namespace platform::testing
