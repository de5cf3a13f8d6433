/*
 * Checks shop lists and their items: which item is in use, what is locked, ownable or owned, how
 * unlock progress reads, and what happens in which order when an item is owned. The first fixture
 * works on the lists and PlayerPrefs alone. The second adds a live analytics logger and merges its
 * events with the shop's own into one journal, so that the order across both can be compared.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Resources.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/datas/ListShopDataVXT.h"
#include "play_flow/datas/OutfitDataVXT.h"
#include "play_flow/datas/ShopDataExtension.h"
#include "play_flow/datas/SkinDataVXT.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "publisher/remote_config/RemoteConfigManager.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/play_flow/PlayFlowContent.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using platform::PlayerPrefs;
using ZOVExtension::LockedFeatureData;

// Skins: Basic (owned by default), Knight (unlocks Pirate and owns the Helmet outfit when owned), Pirate.
// Outfits: Bald (owned by default), Helmet.
class ShopDataTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        platform::Resources::SetContentRoot(PlayFlowTestContent());
        skins = platform::Resources::Load<ListShopDataVXT>("Datas/_List/Skins");
        outfits = platform::Resources::Load<ListShopDataVXT>("Datas/_List/Outfits");
        ASSERT_NE(skins, nullptr);
        ASSERT_NE(outfits, nullptr);
        // Guards the indexing below, which relies on the order of the records in the list: Basic,
        // Knight, Pirate.
        ASSERT_EQ(skins->Datas.size(), 3u);
        basic = skins->Datas[0];
        // The list holds its items by their base type; the cast gives the tests the unlock
        // progress members of the skin, and null if the record is of another type.
        knight = std::dynamic_pointer_cast<SkinDataVXT>(skins->Datas[1]);
        pirate = skins->Datas[2];
        ASSERT_NE(knight, nullptr);
    }
    void TearDown() override {
        tokens.clear();
        skins.reset();
        outfits.reset();
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        FrameworkTest::TearDown();
    }

    std::shared_ptr<ListShopDataVXT> skins, outfits;
    std::shared_ptr<ShopDataVXT> basic, pirate;
    std::shared_ptr<SkinDataVXT> knight;
    std::vector<platform::EventToken> tokens;
};

TEST_F(ShopDataTest, ItemsKnowTheirListWithoutKeepingItAlive) {
    EXPECT_EQ(knight->Manager.lock(), skins);
    EXPECT_EQ(outfits->Datas[1]->Manager.lock(), outfits);
    // The list has two strong owners here, the fixture's pointer and the resource cache. Both are
    // let go, so the weak pointer expires unless an item holds its list strongly, which would form
    // a cycle that is never freed.
    std::weak_ptr<ListShopDataVXT> weak = skins;
    auto item = knight;
    skins.reset();
    platform::Resources::ClearCache();
    EXPECT_TRUE(weak.expired()) << "an item must not hold its list";
    // Without its list an item is in use nowhere and Use does nothing.
    EXPECT_FALSE(item->IsUsing());
    item->Use();
    // Use without a list must not write a selection to the store.
    EXPECT_FALSE(PlayerPrefs::HasKey("using_item_skins"));
}

TEST_F(ShopDataTest, UsingFallsBackToTheFirstItemWhileIsUsingStaysExact) {
    EXPECT_EQ(skins->UsingID(), "skin_basic") << "default: the first item";
    EXPECT_TRUE(basic->IsUsing());
    // Stores an ID that no item has, as after a skin is taken out of the content. Using() still
    // gives something to show, the first item, while IsUsing compares with the stored ID and so is
    // false even for Basic.
    skins->SetUsingID("skin_removed");
    EXPECT_EQ(skins->Using(), basic);
    for (const auto& item : skins->Datas) EXPECT_FALSE(item->IsUsing()) << item->ID;

    // With no first item to fall back on, the ID is empty and the item is null; callers of Using()
    // have to expect that. Use(nullptr) stores nothing.
    ListShopDataVXT empty;
    empty.ID = "empty";
    EXPECT_EQ(empty.UsingID(), "");
    EXPECT_EQ(empty.Using(), nullptr);
    empty.Use(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("using_item_empty"));
}

// An item is locked, then unlocked but not owned (what GetCanOwnSkins returns), then owned. Basic
// is owned from the start and so appears in neither of the first two groups.
TEST_F(ShopDataTest, ListQueriesFollowTheFlagsInListOrder) {
    using Items = ListShopDataVXT::Items;
    EXPECT_EQ(skins->LockedSkin(), knight);
    EXPECT_EQ(skins->GetLockedSkins(), (Items{knight, pirate}));
    EXPECT_EQ(skins->GetCanOwnSkins(), Items{});
    EXPECT_EQ(skins->OwnedSkins(), Items{basic});
    EXPECT_EQ(ShopDataExtension::LockedDatas(skins->Datas), (Items{knight, pirate}));

    // Pirate is unlocked before Knight on purpose: the result below is still Knight, Pirate, so
    // the order comes from the list and not from the time of unlocking.
    pirate->Unlock();
    EXPECT_EQ(skins->GetCanOwnSkins(), Items{pirate});
    knight->Unlock();
    EXPECT_EQ(skins->LockedSkin(), nullptr) << "every skin unlocked";
    EXPECT_EQ(skins->GetCanOwnSkins(), (Items{knight, pirate}));

    EXPECT_FALSE(skins->HasNewItem());
    pirate->SetIsNew(true);
    EXPECT_EQ(PlayerPrefs::GetInt("shop_data_new_skin_pirate"), 1);
    EXPECT_TRUE(skins->HasNewItem());
}

TEST_F(ShopDataTest, UnlockProgressAndPercent) {
    struct Case {
        int total, progress;
        float percent;
        bool canUnlock;
    };
    // The percent is progress / total, so 3 of 4 reads 0.75 and cannot unlock yet. A total of zero
    // or less needs no progress and reads 1.
    const Case cases[] = {
        {4, 3, 0.75f, false}, {4, 4, 1.0f, true}, {4, 0, 0.0f, false},
        {0, 0, 1.0f, true},  // no division by zero: a skin that needs nothing reads complete
        {-2, 0, 1.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "total " << c.total << " progress " << c.progress);
        knight->TotalUnlockProgress = c.total;
        knight->SetUnlockProgress(c.progress);
        EXPECT_EQ(PlayerPrefs::GetInt("get_skin_progress_skin_knight"), c.progress);
        EXPECT_FLOAT_EQ(knight->UnlockPercent(), c.percent);
        EXPECT_EQ(knight->CanUnlock(), c.canUnlock);
    }
    // The record came through the resource cache, where a changed total could be seen by a later
    // load of the same skin.
    knight->TotalUnlockProgress = 4;
}

// Owning with the analytics logger live (remote configuration fetched), so "own_shop" goes out as it is
// logged and lands in the journal between the events around it.
class ShopOwnTest : public API::testing::PublisherTest {
  protected:
    void SetUp() override {
        platform::Resources::SetContentRoot(PlayFlowTestContent());
        Spawn<API::RemoteConfig::RemoteConfigManager>("RemoteConfig");
        auto* logger = Spawn<API::LogEvent::AnalyticsLogger>("Analytics");
        // Waits until the logger is ready; events logged before that would not go out at once and
        // would land in the journal in the wrong place.
        ASSERT_TRUE(rt->RunUntil([&] { return logger->IsAnalyticsInitialized(); }, 50));
        skins = platform::Resources::Load<ListShopDataVXT>("Datas/_List/Skins");
        ASSERT_NE(skins, nullptr);
        tokens.push_back(LockedFeatureData::OnUnlocked.Subscribe(
            [this](const std::string& id) { Note("unlocked " + id); }));
        tokens.push_back(
            LockedFeatureData::OnOwned.Subscribe([this](const std::string& id) { Note("owned " + id); }));
        tokens.push_back(
            ListShopDataVXT::OnChangeUsing.Subscribe([this](const std::string& listID, ShopDataVXT* item) {
                Note("using " + listID + " " + item->ID);
            }));
        tokens.push_back(ShopDataVXT::OnOwnShopItem.Subscribe(
            [this](ShopDataVXT* item) { Note("own item " + item->ID); }));
    }
    void TearDown() override {
        tokens.clear();
        skins.reset();
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
    }
    // The analytics events sent since the last note come first.
    void Note(const std::string& line) {
        // Analytics events have no handler here, so they are picked up at the next note. An
        // "own_shop" sent between "owned" and "using" is added when the "using" handler runs, just
        // ahead of its line, which keeps the true order. `sent` also moves past the skipped
        // events, so none is looked at twice.
        for (; sent < analytics->events.size(); ++sent) {
            const auto& e = analytics->events[sent];
            if (e.name != "own_shop") continue;
            std::string text = "analytics " + e.name;
            for (const auto& p : e.parameters) text += " " + p.name + "=" + p.Text();
            journal.push_back(text);
        }
        // An empty line only collects pending events, for a caller that has nothing of its own to
        // add.
        if (!line.empty()) journal.push_back(line);
    }

    std::shared_ptr<ListShopDataVXT> skins;
    std::vector<platform::EventToken> tokens;
    std::vector<std::string> journal;
    size_t sent = 0;
};

TEST_F(ShopOwnTest, OwnRunsTheCascadeThenReportsThenBecomesTheItemInUse) {
    auto knight = skins->Datas[1];
    // Holds the outfit list for the whole test. Items refer to their list weakly, and the helmet
    // can become the outfit in use only while its list is alive.
    auto outfits = platform::Resources::Load<ListShopDataVXT>("Datas/_List/Outfits");
    Note("");
    knight->Own("shop");
    // Collects an event sent after the last handler ran, which would otherwise go unnoticed.
    Note("");
    // Knight's unlock and everything it brings with it come before Knight's own "owned". The
    // helmet runs through its full sequence inside that cascade, while Pirate is only unlocked and
    // has to be owned separately.
    EXPECT_EQ(journal,
              (std::vector<std::string>{
                  "unlocked skin_knight", "unlocked skin_pirate",
                  // the outfit owned in the cascade goes through the shop own of its own list
                  "unlocked outfit_helmet", "owned outfit_helmet", "analytics own_shop id=outfit_helmet",
                  "using outfits outfit_helmet", "own item outfit_helmet",
                  // then this item
                  "owned skin_knight", "analytics own_shop id=skin_knight", "using skins skin_knight",
                  "own item skin_knight"}));
    EXPECT_TRUE(knight->IsOwned());
    EXPECT_TRUE(skins->Datas[2]->IsUnlocked());
    EXPECT_FALSE(skins->Datas[2]->IsOwned());
    EXPECT_EQ(platform::PlayerPrefs::GetString("using_item_skins"), "skin_knight");
    EXPECT_EQ(skins->Using(), knight);
    EXPECT_TRUE(knight->IsUsing());
    EXPECT_FALSE(skins->Datas[0]->IsUsing());
    EXPECT_EQ(outfits->UsingID(), "outfit_helmet");
}

TEST_F(ShopOwnTest, OwnWithoutAnAnalyticsLoggerStillOwnsAndUses) {
    platform::Destroy(API::LogEvent::AnalyticsLogger::Ins()->gameObject());
    // Lets a frame pass so that the destroyed logger is really gone before Own looks for it.
    rt->Step();
    // Pirate is still locked at this point: Own does not require an earlier Unlock. The missing
    // logger must cost only the report, not the ownership or the switch to the new item.
    skins->Datas[2]->Own("");
    EXPECT_TRUE(skins->Datas[2]->IsOwned());
    EXPECT_EQ(skins->UsingID(), "skin_pirate");
}

}  // namespace
