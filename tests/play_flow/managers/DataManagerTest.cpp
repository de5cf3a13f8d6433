/*
 * Checks the stored settings, the asynchronous load of the skin and world lists, the skin-change
 * event and the bank of watched ads. A test first prepares the content root, the stored values or
 * the log capture, then spawns the manager with StartData and, where it needs the lists, steps
 * frames with Load. Ads run on a scripted service: the test itself fires the loaded, reward and
 * closed events, and then checks the bank, the payment callback and the events raised.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/datas/OutfitDataVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "tests/play_flow/PlayFlowContent.h"
#include "tests/publisher/AdsFixture.h"

namespace {

using platform::AdFormat;
using platform::PlayerPrefs;

class DataManagerTest : public API::testing::AdsTest {
  protected:
    // The content root is global and several tests switch it. Restoring it in the destructor
    // covers them all, also when an assertion ends a test early.
    ~DataManagerTest() override { platform::Resources::SetContentRoot(ZOV_CONTENT_DIR); }

    DataManagerVXT* StartData() {
        data = Spawn<DataManagerVXT>("DataManager");
        return data;
    }
    // Runs until the lists are in; the real content answers within a few frames.
    void Load() {
        ASSERT_TRUE(rt->RunUntil([this] { return data->IsLoaded(); }, 20));
    }

    DataManagerVXT* data = nullptr;
};

TEST_F(DataManagerTest, FirstRunSettingsReadTheirDefaults) {
    StartData();
    EXPECT_FLOAT_EQ(data->FOVSeting(), 0.5f);
    EXPECT_FLOAT_EQ(data->SensitiveSeting(), 0.5f);
    EXPECT_TRUE(data->IsTPS());
    EXPECT_EQ(data->CurrentViewName(), "tps");
    // The default view does not count as a choice: the view reads "tps" while no view has been
    // selected yet.
    EXPECT_FALSE(data->IsSelectedView());
    EXPECT_FALSE(data->CutscenePlayed());
    EXPECT_EQ(data->WinCount(), 0);
    EXPECT_EQ(data->WatchCount(), 0);
}

TEST_F(DataManagerTest, SettersStoreFirstThenRaise) {
    StartData();
    std::vector<std::string> seen;
    auto fov = DataManagerVXT::OnChangeFOV.Subscribe([&](float v) {
        // Reads the store from inside the handler, so the line shows the new value only if it was
        // written before the event was raised. The text is cut to four characters: "0.800000"
        // becomes "0.80".
        seen.push_back("fov " + std::to_string(v).substr(0, 4) + " stored " +
                       std::to_string(PlayerPrefs::GetFloat("fov_seting")).substr(0, 4));
    });
    auto sens = DataManagerVXT::OnChangeSensitive.Subscribe(
        [&](float v) { seen.push_back("sens " + std::to_string(v).substr(0, 4)); });
    auto view = DataManagerVXT::OnChangeView.Subscribe([&](bool tps) {
        seen.push_back(std::string("view ") + (tps ? "tps" : "fps") + " " + data->CurrentViewName());
    });
    data->SetFOVSeting(0.8f);
    data->SetSensitiveSeting(0.25f);
    data->SetIsTPS(false);
    data->SetCutscenePlayed(true);
    // The cutscene setter adds no line: it stores its flag without raising any of these three
    // events.
    EXPECT_EQ(seen, (std::vector<std::string>{"fov 0.80 stored 0.80", "sens 0.25", "view fps fps"}));
    EXPECT_EQ(PlayerPrefs::GetInt("is_tps"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("cutscene_played"), 1);
}

TEST_F(DataManagerTest, ListsLoadAsynchronouslyOneAfterTheOther) {
    // The game's own lists hold records of the layers above this one; this layer's fixture lists do not.
    platform::Resources::SetContentRoot(PlayFlowTestContent());
    platform::LogCapture log;
    StartData();
    EXPECT_FALSE(data->IsLoaded());
    rt->Step();
    EXPECT_FALSE(data->IsLoaded()) << "each load completes on a later frame";
    Load();
    ASSERT_NE(data->ShopSkins(), nullptr);
    ASSERT_NE(data->Worlds(), nullptr);
    EXPECT_EQ(data->ShopSkins()->contentPath(), "Datas/_List/Skins");
    EXPECT_EQ(data->Worlds()->contentPath(), "Datas/_List/Worlds");
    EXPECT_TRUE(log.Contains("LoadedData"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

TEST_F(DataManagerTest, MissingOrMistypedListsAreLoggedAndStillFinishLoading) {
    platform::Resources::SetContentRoot(PlayFlowTestContent("fixtures_broken"));
    platform::LogCapture log;
    // The manager must be spawned after the root is switched, since it takes the lists from
    // whatever root is set.
    StartData();
    Load();
    EXPECT_EQ(data->ShopSkins(), nullptr) << "the skin list there is a world list";
    EXPECT_EQ(data->Worlds(), nullptr) << "there is no world list there";
    EXPECT_TRUE(log.Contains("Data list missing or of the wrong type: Datas/_List/Skins"));
    EXPECT_TRUE(log.Contains("Data list missing or of the wrong type: Datas/_List/Worlds"));
    // A use change of some list must not trip over the missing skin list.
    std::vector<SkinDataVXT*> skins;
    auto token = DataManagerVXT::OnChangeUsingSkin.Subscribe([&](SkinDataVXT* s) { skins.push_back(s); });
    OutfitDataVXT outfit;
    ListShopDataVXT list;
    // Uses an item of a list the manager does not own while its own skin list is null; the null
    // list must not be taken for a match.
    list.Use(&outfit);
    EXPECT_TRUE(skins.empty());
}

TEST_F(DataManagerTest, OnlyTheSkinListRaisesTheSkinEvent) {
    platform::Resources::SetContentRoot(PlayFlowTestContent());
    StartData();
    Load();
    auto outfits = platform::Resources::Load<ListShopDataVXT>("Datas/_List/Outfits");
    ASSERT_NE(outfits, nullptr);
    std::vector<std::string> seen;
    auto token = DataManagerVXT::OnChangeUsingSkin.Subscribe(
        [&](SkinDataVXT* s) { seen.push_back(s ? s->ID : "none"); });

    // The item's own Use reports through the list that holds it, which is how the manager can tell
    // an outfit from a skin.
    outfits->Datas[1]->Use();
    EXPECT_TRUE(seen.empty()) << "an outfit is not a skin change";
    data->ShopSkins()->Datas[2]->Use();
    EXPECT_EQ(seen, (std::vector<std::string>{"skin_pirate"}));
    // A non-skin item in the skin list is a change to no skin.
    OutfitDataVXT stray;
    stray.ID = "stray";
    // The event is still raised, with null in place of a skin, so subscribers must accept null.
    data->ShopSkins()->Use(&stray);
    EXPECT_EQ(seen, (std::vector<std::string>{"skin_pirate", "none"}));
}

TEST_F(DataManagerTest, WatchedAdsWallet) {
    enum class Ad { Success, Fail, NoneShown };
    struct Case {
        int bank, amount;
        Ad ad;
        int bankAfter;
        bool paid;
        std::vector<int> events;
    };
    // A watched ad adds one, and the price is taken only once the bank covers it. Bank 0, price 2:
    // the ad makes 1, nothing is paid. Bank 1, price 2: the ad makes 2, then paying leaves 0,
    // hence two events. Bank 5 covers 2 at once, so no ad is shown and 3 remain.
    const Case cases[] = {
        {0, 2, Ad::Success, 1, false, {1}},  {1, 2, Ad::Success, 0, true, {2, 0}},
        {5, 2, Ad::NoneShown, 3, true, {3}}, {0, 2, Ad::Fail, 0, false, {}},
        {2, 0, Ad::NoneShown, 2, true, {}},   // free
        {2, -3, Ad::NoneShown, 2, true, {}},  // a negative price never adds to the bank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bank " << c.bank << " amount " << c.amount);
        NewRun();
        PlayerPrefs::DeleteAll();
        // Written before the manager starts, so it finds the bank already filled as after an
        // earlier session.
        PlayerPrefs::SetInt("unlock_watch_count", c.bank);
        StartAds();
        StartData();
        ads->FireLoaded(AdFormat::Rewarded);
        rt->Step();
        std::vector<int> events;
        auto token = DataManagerVXT::OnUpdateWatchCount.Subscribe([&](int v) { events.push_back(v); });
        int paid = 0;
        data->SpendAds(c.amount, "skin_point", [&] { ++paid; });
        EXPECT_EQ(ads->Count("Show", AdFormat::Rewarded), c.ad == Ad::NoneShown ? 0 : 1);
        // The reward comes before the close, and a failed ad is a close without a reward. The
        // frames after it let the outcome arrive before anything is compared.
        if (c.ad == Ad::Success) ads->FireRewardReceived();
        if (c.ad != Ad::NoneShown) ads->FireHidden(AdFormat::Rewarded);
        rt->Run(5);
        EXPECT_EQ(data->WatchCount(), c.bankAfter);
        EXPECT_EQ(paid, c.paid ? 1 : 0);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(DataManagerTest, ThreeAdPriceNeedsThreeWatchedAdsAndAClosedAdBanksNothing) {
    StartAds();
    StartData();
    int paid = 0;
    // One round of loading, asking and closing; earn decides whether the reward is granted before
    // the close.
    const auto watch = [&](bool earn) {
        ads->FireLoaded(AdFormat::Rewarded);
        rt->Step();
        data->SpendAds(3, "worker_point", [&] { ++paid; });
        if (earn) ads->FireRewardReceived();
        ads->FireHidden(AdFormat::Rewarded);
        rt->Run(3);
    };
    // The bank goes 1, still 1 after the early close, then 2, and the last round makes 3, which
    // pays the price once and leaves 0.
    watch(true);
    watch(false);  // closed early
    EXPECT_EQ(data->WatchCount(), 1);
    watch(true);
    EXPECT_EQ(paid, 0);
    watch(true);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(data->WatchCount(), 0);
}

TEST_F(DataManagerTest, AnAdEndingAfterTheManagerIsGoneTouchesNothing) {
    StartAds();
    StartData();
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    int paid = 0;
    data->SpendAds(1, "skin_point", [&] { ++paid; });
    // Destroyed while the ad is open, with a step so the removal takes effect before the reward
    // arrives. The late outcome must neither run the callback nor write to the bank.
    platform::Destroy(data->gameObject());
    rt->Step();
    ads->FireRewardReceived();
    ads->FireHidden(AdFormat::Rewarded);
    rt->Run(3);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("unlock_watch_count"), 0);
}

}  // namespace
