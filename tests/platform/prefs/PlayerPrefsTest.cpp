/*
 * Checks that the static PlayerPrefs calls reach whichever store was last installed, and that a
 * null install starts an empty one.
 */
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class PlayerPrefsTest : public ::testing::Test {
  protected:
    // The installed store outlives a test, so it is replaced here to keep keys from leaking into
    // the next.
    void TearDown() override { PlayerPrefs::Install(nullptr); }
};

TEST_F(PlayerPrefsTest, FacadeUsesTheInstalledStore) {
    auto store = PreferenceStore::OpenInMemory();
    store->SetInt("level", 4);
    // Taken before the move, which leaves store null.
    PreferenceStore* installed = store.get();
    PlayerPrefs::Install(std::move(store));

    EXPECT_EQ(&PlayerPrefs::Store(), installed);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    PlayerPrefs::SetString("name", "Ann");
    EXPECT_EQ(installed->GetString("name"), "Ann");
    PlayerPrefs::DeleteKey("level");
    EXPECT_FALSE(installed->HasKey("level"));
}

TEST_F(PlayerPrefsTest, InstallingNullGivesAFreshEmptyStore) {
    PlayerPrefs::SetFloat("volume", 0.25f);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    PlayerPrefs::Install(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::SetInt("coins", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
}

}  // namespace
}  // namespace platform
