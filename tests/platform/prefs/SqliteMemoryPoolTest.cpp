#include "platform/prefs/SqliteMemoryPool.h"

#include "platform/prefs/SqlitePreferenceStore.h"
#include "tests/platform/prefs/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using testing::TempDirectory;

// The store's sets during play (money every second) must not keep taking new memory: once a statement's
// sizes have been seen, its blocks come back from the pool, and every value still reads back exactly.
TEST(SqliteMemoryPool, RepeatedSetsReuseTheirBlocksAndKeepEveryValue) {
    if (!SqliteMemoryPool::Install()) GTEST_SKIP() << "SQLite was started before the pool in this process";
    TempDirectory dir;
    auto store = SqlitePreferenceStore::OpenFile(dir / "prefs.db");
    ASSERT_FALSE(store->IsInMemory());
    const auto setAll = [&](int round) {
        store->SetString("slot_worker_money_world_1_slot_3",
                         std::to_string(1000.5 + round) + "|" + std::to_string(round % 7));
        store->SetInt("play_time", round);
        store->SetFloat("volume", 0.25f * static_cast<float>(round % 4));
    };
    for (int round = 0; round < 20; ++round) setAll(round);
    const size_t blocks = SqliteMemoryPool::BlocksInUse() + SqliteMemoryPool::BlocksKept();
    for (int round = 20; round < 400; ++round) setAll(round);
    EXPECT_EQ(SqliteMemoryPool::BlocksInUse() + SqliteMemoryPool::BlocksKept(), blocks);
    EXPECT_EQ(store->GetString("slot_worker_money_world_1_slot_3"), std::to_string(1000.5 + 399) + "|" + "0");
    EXPECT_EQ(store->GetInt("play_time"), 399);
    EXPECT_EQ(store->GetFloat("volume"), 0.75f);
}

// Values far bigger than the pooled sizes (taken from the system directly) and ones that grow a block in
// place or into a bigger class read back byte for byte, in memory and after reopening the file.
TEST(SqliteMemoryPool, ValuesOfEverySizeRoundTrip) {
    if (!SqliteMemoryPool::Install()) GTEST_SKIP() << "SQLite was started before the pool in this process";
    TempDirectory dir;
    const auto file = dir / "prefs.db";
    std::string values[] = {std::string(1, 'a'), std::string(40, 'b'), std::string(5000, 'c'),
                            std::string(70000, 'd'), std::string(300000, 'e')};
    for (size_t i = 0; i < std::size(values); ++i) values[i][values[i].size() / 2] = 'z';
    {
        auto store = SqlitePreferenceStore::OpenFile(file);
        for (size_t i = 0; i < std::size(values); ++i) store->SetString("k" + std::to_string(i), values[i]);
        for (size_t i = 0; i < std::size(values); ++i)
            EXPECT_EQ(store->GetString("k" + std::to_string(i)), values[i]) << i;
    }
    auto reopened = SqlitePreferenceStore::OpenFile(file);
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(reopened->GetString("k" + std::to_string(i)), values[i]) << i;
}

}  // namespace
}  // namespace platform
