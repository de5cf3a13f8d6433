// The timed offer popups from their templates, in the running game with the scripted ads: the gift popup
// the booster manager opens (its draining bar, the interstitial of a denied gift, the grant of an earned
// ad) and the revive and defeat screens that the player's death handler opens. No path of play raises the
// player's death, so the tests raise the player's own death event.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITestDriver.h"
#include "play_flow/boosters/BoosterManagerVXT.h"
#include "play_flow/datas/ListShopDataVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "publisher/ads/AdManager.h"
#include "screens/popups/GiftGUIVXT.h"
#include "screens/popups/ReviveGUIVXT.h"
#include "tests/support/BoosterEffects.h"
#include "tests/support/TownFixture.h"
#include "ui_framework/gui/GUIController.h"

namespace {

using platform::AdFormat;
using platform::UITestDriver;

// Each test calls StartUp first, drives the popups by their UI paths, and then reads three
// records: the ads asked for, the analytics events and the popups' own state. The records are
// never reset within a test, so the counts are running totals from StartUp onward.
class PopupsInTheTownTest : public test_support::TownTest {
  protected:
    void StartUp() {
        TownTest::StartUp();
        // A fatal assertion only returns from the function it is in, so a failed base start has to
        // be caught here before the runtime is used.
        if (HasFatalFailure()) return;
        TownTest::Park(platform::Vector3(0, 0.05f, -30.0f));
        // Waits up to five seconds for the loading screen to go, so the popups are opened and
        // tapped with it out of the way.
        ASSERT_TRUE(rt->RunUntil([] { return !UITestDriver::IsActive("LoadingGUI"); }, Frames(5.0)));
        // The interstitial of a denied gift is asked for only once the ads service is up.
        ads->FireInitialized();
        rt->Step();
        boosters = BoosterManagerVXT::Ins();
        ASSERT_NE(boosters, nullptr);
        // Whichever booster the authored list puts first. The tests compare against its own ID,
        // Name and Description, so they don't depend on its wording.
        speed = test_support::AuthoredBoosters().at(0);
        shows = API::Ads::AdManager::OnCallShowAds.Subscribe(
            [this](const std::string& type, const std::string& placement, bool) {
                // Type and placement are joined by one space, so an interstitial asked for at
                // close_gift is stored as "interstitial close_gift", the exact text Asked compares
                // with.
                asked.push_back(type + " " + placement);
            });
        // Events logged while starting up are dropped, so Uses begins empty and its size counts
        // only what the test itself granted.
        analytics->events.clear();
    }
    static bool Shown(const std::string& path) { return UITestDriver::IsActive(path); }
    // Gives -1 when the bar or its image is missing. That lies outside the fill range, so a
    // missing bar can't pass for one that has drained to 0.
    static float Fill(const std::string& screen) {
        platform::GameObject* go = UITestDriver::Find(screen + "/Panel/Bar/Fill");
        auto* image = go ? go->GetComponent<platform::Image>() : nullptr;
        return image ? image->fillAmount() : -1.0f;
    }
    // One text per booster use, made of the booster's ID, a slash and where it was granted, such
    // as "/popup" for a gift or "/Revive" for a revive.
    std::vector<std::string> Uses() const {
        return analytics->TextParametersOf(BoosterManagerVXT::kUseEvent);
    }
    int Asked(const std::string& what) const {
        return static_cast<int>(std::count(asked.begin(), asked.end(), what));
    }
    // Runs frames for seconds of real time (the popups hold game time at 0).
    void RealSeconds(double seconds) { rt->Run(Frames(seconds)); }

    BoosterManagerVXT* boosters = nullptr;
    std::shared_ptr<BoosterVXT> speed;
    std::vector<std::string> asked;
    // Declared after the list its callback appends to, so it is destroyed before that list.
    platform::EventToken shows;
};

TEST_F(PopupsInTheTownTest, AGiftLeftAloneShowsTheCloseInterstitialAndClosesWithoutGranting) {
    StartUp();
    int finished = 0;
    boosters->ShowGetBooster(speed, [&] { ++finished; });
    rt->Run(5);
    ASSERT_TRUE(Shown("GiftGUIVXT"));
    EXPECT_EQ(UITestDriver::TextOf("GiftGUIVXT/Panel/Name"), speed->Name);
    EXPECT_EQ(UITestDriver::TextOf("GiftGUIVXT/Panel/Description"), speed->Description);
    EXPECT_TRUE(boosters->isShowingAds);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "the popup holds game time";
    auto* gift = ZOVExtension::GUI::GUIController::Ins()->GetGUI<GiftGUIVXT>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->AdsPlacement(), "popup_get_" + speed->ID);

    // The five frames already run count towards the drain as well, which the tolerance below has
    // to cover.
    RealSeconds(gift->timeWait / 2);
    EXPECT_NEAR(Fill("GiftGUIVXT"), 0.5f, 0.05f) << "drains on real time";
    // Opened again while open: the bar starts over, and the first one's end denies nothing.
    gift->Open();
    EXPECT_FLOAT_EQ(Fill("GiftGUIVXT"), 1.0f);
    // With a wait of 6 s, say, the first bar would have ended at 6 s. This run reaches 6.5 s from
    // the first opening but only 3.5 s into the second bar, so an ad here could only come from the
    // first. The next 3 s take the second bar past its end.
    RealSeconds(gift->timeWait / 2 + 0.5);
    EXPECT_EQ(Asked("interstitial close_gift"), 0);
    EXPECT_TRUE(Shown("GiftGUIVXT"));
    RealSeconds(gift->timeWait / 2);
    EXPECT_EQ(Asked("interstitial close_gift"), 1);
    EXPECT_FALSE(Shown("GiftGUIVXT"));
    EXPECT_FALSE(boosters->isShowingAds);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(boosters->IsBoosting(*speed));
    EXPECT_TRUE(Uses().empty());
    EXPECT_FALSE(Shown("RipGUIVXT")) << "a denied gift leads to no defeat screen";
    EXPECT_GT(platform::Time::timeScale(), 0.0f);
}

TEST_F(PopupsInTheTownTest, AcceptStopsTheBarAFailedAdLeavesTheGiftOpenAndAnEarnedOneGrantsItOnce) {
    StartUp();
    int finished = 0;
    boosters->ShowGetBooster(speed, [&] { ++finished; });
    // Has to be shorter than the gift's timeWait, or the bar would run out before Accept is
    // tapped.
    RealSeconds(3.0);
    auto* gift = ZOVExtension::GUI::GUIController::Ins()->GetGUI<GiftGUIVXT>();
    TapForRewardedAd("GiftGUIVXT/Panel/Accept", "popup_get_" + speed->ID, false);
    const float stopped = Fill("GiftGUIVXT");
    // A full wait on top of the three seconds already drained, so a bar still running would
    // certainly have ended by now.
    RealSeconds(gift->timeWait);
    EXPECT_TRUE(Shown("GiftGUIVXT")) << "a failed ad leaves the offer open";
    EXPECT_FLOAT_EQ(Fill("GiftGUIVXT"), stopped) << "with its bar stopped, which denies nothing";
    EXPECT_EQ(Asked("interstitial close_gift"), 0);
    EXPECT_FALSE(boosters->IsBoosting(*speed));
    EXPECT_EQ(finished, 0);

    TapForRewardedAd("GiftGUIVXT/Panel/Accept", "popup_get_" + speed->ID, true);
    EXPECT_EQ(Uses(), std::vector<std::string>{speed->ID + "/popup"});
    EXPECT_TRUE(boosters->IsBoosting(*speed));
    rt->Run(10);
    EXPECT_FALSE(Shown("GiftGUIVXT"));
    EXPECT_FALSE(boosters->isShowingAds);
    EXPECT_EQ(finished, 1);
    EXPECT_GT(platform::Time::timeScale(), 0.0f) << "one pause, released once";

    // A skin nobody owns yet, offered next: the bar starts full again, and an earned ad owns the skin.
    std::shared_ptr<ShopDataVXT> skin;
    // There is no break, so the last unowned skin in the list is taken. Empty entries are skipped,
    // and the assertion after the loop fails if every skin is owned.
    for (const auto& s : DataManagerVXT::Ins()->ShopSkins()->Datas)
        if (s && !s->IsOwned()) skin = s;
    ASSERT_NE(skin, nullptr);
    boosters->ShowGetSkin(skin);
    rt->Run(5);
    ASSERT_TRUE(Shown("GiftGUIVXT"));
    EXPECT_EQ(UITestDriver::TextOf("GiftGUIVXT/Panel/Name"), skin->Name);
    EXPECT_TRUE(boosters->isShowingAds);
    EXPECT_GT(Fill("GiftGUIVXT"), 0.95f);
    TapForRewardedAd("GiftGUIVXT/Panel/Accept", "popup_get_" + skin->ID, true);
    rt->Run(10);
    EXPECT_TRUE(skin->IsOwned());
    EXPECT_FALSE(Shown("GiftGUIVXT"));
    EXPECT_FALSE(boosters->isShowingAds);
    // Still the single entry from the speed booster: owning a skin logs no booster use, and the
    // first offer's callback isn't called again either.
    EXPECT_EQ(Uses().size(), 1u) << "the booster was granted once";
    EXPECT_EQ(finished, 1);
}

TEST_F(PopupsInTheTownTest, AGiftClosedByItsCloseButtonStaysClosedWhenItsBarWouldHaveRunOut) {
    StartUp();
    int finished = 0;
    boosters->ShowGetBooster(speed, [&] { ++finished; });
    RealSeconds(2.0);
    auto* gift = ZOVExtension::GUI::GUIController::Ins()->GetGUI<GiftGUIVXT>();
    ASSERT_TRUE(UITestDriver::Tap("GiftGUIVXT/Panel/Close"));
    rt->Run(10);
    EXPECT_FALSE(Shown("GiftGUIVXT"));
    EXPECT_FALSE(boosters->isShowingAds);
    EXPECT_EQ(finished, 1);
    // The popup had already been open for two seconds, so this passes the moment its bar would
    // have ended.
    RealSeconds(gift->timeWait);
    EXPECT_EQ(Asked("interstitial close_gift"), 0) << "the bar stopped with the popup";
    EXPECT_FALSE(Shown("GiftGUIVXT"));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(boosters->IsBoosting(*speed));

    // No thanks: the interstitial, then closed, nothing granted.
    boosters->ShowGetBooster(speed);
    rt->Run(5);
    EXPECT_GT(Fill("GiftGUIVXT"), 0.95f) << "full again";
    ASSERT_TRUE(UITestDriver::Tap("GiftGUIVXT/Panel/No Thanks"));
    rt->Run(10);
    // The first one in this test: the Close button asked for no interstitial, while No Thanks
    // does.
    EXPECT_EQ(Asked("interstitial close_gift"), 1);
    EXPECT_FALSE(Shown("GiftGUIVXT"));
    EXPECT_FALSE(boosters->isShowingAds);
    EXPECT_FALSE(boosters->IsBoosting(*speed));
}

TEST_F(PopupsInTheTownTest, ADeathOpensTheReviveScreenTwoSecondsLaterAndItsBarLeadsToTheDefeatScreen) {
    StartUp();
    // The second argument decides whether a revive is offered: true opens the revive screen, false
    // goes straight to the defeat screen.
    player->OnDie.Invoke("test", true);
    RealSeconds(1.8);
    EXPECT_FALSE(Shown("ReviveGUIVXT")) << "not before 2 s";
    // Together with the 1.8 s before it this makes 2.2 s, so the two checks bracket the two-second
    // delay from both sides.
    RealSeconds(0.4);
    ASSERT_TRUE(Shown("ReviveGUIVXT"));
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    auto* revive = ZOVExtension::GUI::GUIController::Ins()->GetGUI<ReviveGUIVXT>();
    ASSERT_NE(revive, nullptr);
    // The revive screen's bar runs out untouched here, and that alone must bring up the defeat
    // screen.
    RealSeconds(revive->timeWait + 0.5);
    EXPECT_FALSE(Shown("ReviveGUIVXT"));
    ASSERT_TRUE(Shown("RipGUIVXT"));

    // The skip needs an earned ad.
    TapForRewardedAd("RipGUIVXT/Panel/Skip", "skip", false);
    EXPECT_TRUE(Shown("RipGUIVXT"));
    TapForRewardedAd("RipGUIVXT/Panel/Skip", "skip", true);
    rt->Run(10);
    EXPECT_FALSE(Shown("RipGUIVXT"));
    EXPECT_GT(platform::Time::timeScale(), 0.0f);
    // The shield is the mark of a revive, as the next test shows, so its absence tells that
    // skipping only closed the screen.
    EXPECT_FALSE(player->IsUsingShield) << "nothing revived";
}

TEST_F(PopupsInTheTownTest, AnEarnedReviveRaisesTheShieldAndAReplayFromTheDefeatScreenResetsTheMap) {
    StartUp();
    player->OnDie.Invoke("test", true);
    RealSeconds(2.2);
    ASSERT_TRUE(Shown("ReviveGUIVXT"));
    TapForRewardedAd("ReviveGUIVXT/Panel/Revive", "revive_", true);
    rt->Run(10);
    EXPECT_FALSE(Shown("ReviveGUIVXT"));
    const auto shield = GameplayManagerVXT::Ins()->boosterShield;
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(Uses(), std::vector<std::string>{shield->ID + "/Revive"});
    EXPECT_TRUE(player->IsUsingShield);
    RealSeconds(10.0);
    EXPECT_FALSE(Shown("RipGUIVXT")) << "the stopped bar denies nothing later";

    // A death without a revive goes straight to the defeat screen; replay resets the map.
    int replays = 0;
    // Subscribed only now, so the count covers just the replay tapped below. The token stays in
    // scope until the end of the test, along with the counter its callback refers to.
    auto replay = GameplayManagerVXT::OnReplay.Subscribe([&] { ++replays; });
    player->OnDie.Invoke("test", false);
    RealSeconds(2.2);
    EXPECT_FALSE(Shown("ReviveGUIVXT"));
    ASSERT_TRUE(Shown("RipGUIVXT"));
    ASSERT_TRUE(UITestDriver::Tap("RipGUIVXT/Panel/Replay"));
    rt->Run(10);
    EXPECT_EQ(replays, 1);
    EXPECT_FALSE(Shown("RipGUIVXT"));
}

}  // namespace
