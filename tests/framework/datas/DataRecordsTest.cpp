/*
 * Checks the data records against the in-memory preferences: ID matching, list lookup, and the
 * stored unlocked and owned flags with the events they raise. The fixture subscribes to both
 * static events and writes each one into a journal inherited from its base, so a test reads the
 * exact order in which Own walked its two lists. Flags are stored by ID and not in the record,
 * while the record supplies the defaults used until something is stored. The journal is cleared
 * between steps so that each expectation covers one call.
 */
#include <memory>
#include <string>
#include <vector>

#include "framework/datas/ListBaseData.h"
#include "framework/datas/LockedFeatureData.h"
#include "framework/extensions/PrefsExtension.h"
#include "tests/framework/FrameworkFixture.h"

namespace ZOVExtension::testing {
namespace {

std::shared_ptr<LockedFeatureData> Feature(const std::string& id, bool unlocked = false, bool owned = false) {
    auto f = std::make_shared<LockedFeatureData>();
    f->ID = id;
    f->DefaultUnlocked = unlocked;
    f->DefaultOwned = owned;
    return f;
}

TEST(BaseDataTest, IdsCompareOrdinallyAndCaseSensitively) {
    BaseData a, b;
    a.ID = "Skin";
    b.ID = "skin";
    EXPECT_FALSE(a.HasSameID(&b));
    EXPECT_FALSE(a.HasSameID("SKIN"));
    EXPECT_TRUE(a.HasSameID("Skin"));
    // The cast names the pointer overload, where a null record must compare unequal and not be
    // dereferenced.
    EXPECT_FALSE(a.HasSameID(static_cast<const BaseData*>(nullptr)));
    BaseData noId, alsoNoId;
    // Two records whose ID was never set count as having the same one.
    EXPECT_TRUE(noId.HasSameID(&alsoNoId));
}

TEST(ListBaseDataTest, LookupsTakeTheEarliestRecordOfAnId) {
    ListBaseData<LockedFeatureData> list;
    auto first = Feature("hat");
    auto second = Feature("hat");
    auto other = Feature("body");
    // The null entry at index 0 must be skipped by lookups but still counts as a position, which
    // puts first at index 1.
    list.Datas = {nullptr, first, other, second};
    EXPECT_EQ(list.GetData("hat"), first);
    EXPECT_EQ(list.GetData("Hat"), nullptr);
    EXPECT_TRUE(list.Has("body"));
    EXPECT_FALSE(list.Has("shoe"));
    // The search goes by ID and not by address: second sits at index 3, yet the answer is 1, the
    // first record called hat.
    EXPECT_EQ(list.GetIndex(second.get()), 1);
    EXPECT_EQ(list.GetIndex(Feature("shoe").get()), -1);
    EXPECT_EQ(list.GetIndex(nullptr), -1);
}

class LockedFeatureTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The suffix records whether the watched record already reads as owned at the moment
        // another event fires, which the final state could not show.
        tokens.push_back(LockedFeatureData::OnUnlocked.Subscribe([this](const std::string& id) {
            journal.push_back("unlocked " + id + (watched && watched->IsOwned() ? " (watched owned)" : ""));
        }));
        tokens.push_back(LockedFeatureData::OnOwned.Subscribe(
            [this](const std::string& id) { journal.push_back("owned " + id); }));
    }
    void TearDown() override {
        // The handlers capture this fixture, so their tokens go before the base is torn down.
        tokens.clear();
        FrameworkTest::TearDown();
    }
    std::shared_ptr<LockedFeatureData> watched;
    std::vector<platform::EventToken> tokens;
};

TEST_F(LockedFeatureTest, FreshStoreReadsDefaultsAndUnlockedByDefaultRaisesOnlyOwned) {
    auto f = Feature("skin_a", /*unlocked=*/true, /*owned=*/false);
    EXPECT_TRUE(f->IsUnlocked());
    EXPECT_FALSE(f->IsOwned());
    f->Own("shop");
    EXPECT_EQ(journal, (std::vector<std::string>{"owned skin_a"}));
    EXPECT_TRUE(platform::PlayerPrefs::GetInt("FEATURE_OWNED_skin_a") == 1);
}

TEST_F(LockedFeatureTest, CascadeRaisesItsEventsInOrderBeforeTheOwnersOwned) {
    auto root = Feature("root");
    auto u1 = Feature("u1");
    auto u2 = Feature("u2");
    auto child = Feature("child");
    auto grandchild = Feature("grandchild");
    root->FeaturesToUnlock = {u1, u2};
    root->FeaturesToOwn = {child};
    child->FeaturesToUnlock = {grandchild};
    // No expected entry carries the watched suffix, so root must not read as owned until its whole
    // cascade has raised its unlock events.
    watched = root;

    root->Own("");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"unlocked root", "unlocked u1", "unlocked u2", "unlocked child",
                                        "unlocked grandchild", "owned child", "owned root"}));
    EXPECT_TRUE(root->IsOwned() && child->IsOwned() && u1->IsUnlocked() && grandchild->IsUnlocked());
    EXPECT_FALSE(u1->IsOwned());

    journal.clear();
    // Root is owned from the first call on, so watching it here would add the suffix to each
    // unlock entry.
    watched = nullptr;
    root->Own("");  // again: same flags, the events again (itself no longer locked)
    EXPECT_EQ(journal, (std::vector<std::string>{"unlocked u1", "unlocked u2", "unlocked grandchild",
                                                 "owned child", "owned root"}));
}

TEST_F(LockedFeatureTest, CycleInTheOwnListsEndsAndOwnsEveryRecordOnce) {
    auto a = Feature("a");
    auto b = Feature("b");
    auto c = Feature("c");
    a->FeaturesToOwn = {b};
    b->FeaturesToOwn = {c, a};
    c->FeaturesToOwn = {c};
    // Own goes a, b, c; c skips itself and finishes, b then skips a, which is still in progress,
    // and the owned events come out innermost first.
    a->Own("");
    EXPECT_EQ(journal, (std::vector<std::string>{"unlocked a", "unlocked b", "unlocked c", "owned c",
                                                 "owned b", "owned a"}));
    EXPECT_TRUE(a->IsOwned() && b->IsOwned() && c->IsOwned());
    // The guard is only for the duration of an Own: the next Own cascades again.
    journal.clear();
    b->Own("");
    EXPECT_EQ(journal, (std::vector<std::string>{"owned c", "owned a", "owned b"}));
    a->FeaturesToOwn.clear();  // break the shared_ptr cycle
    c->FeaturesToOwn.clear();
    b->FeaturesToOwn.clear();
}

TEST_F(LockedFeatureTest, LockAndResetStoreTheDefaultsWithoutEvents) {
    auto byDefault = Feature("free", /*unlocked=*/true);
    auto locked = Feature("paid");
    byDefault->Own("");
    locked->Own("");
    journal.clear();
    // Lock writes the default back instead of a plain false, so the two records end differently.
    byDefault->Lock();
    locked->Lock();
    EXPECT_TRUE(byDefault->IsUnlocked()) << "unlocked by default stays unlocked";
    EXPECT_FALSE(locked->IsUnlocked());
    locked->ResetData();
    EXPECT_FALSE(locked->IsOwned());
    EXPECT_TRUE(journal.empty());

    // Two records of one ID share their flags.
    auto twin = Feature("free");
    EXPECT_TRUE(twin->IsOwned());
}

}  // namespace
}  // namespace ZOVExtension::testing
