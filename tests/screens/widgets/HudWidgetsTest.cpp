/*
 * Builds small HUD widgets from code, drives them on a simulated clock and checks what they show:
 * text, colour, fill, alpha and visibility. The tests wire a widget's public fields by hand,
 * mostly before the step that gives it its first frame, then change data, click, or start a
 * countdown and step frames. The base fixture supplies the runtime and the fake ads, and the
 * fixtures here add a shared canvas and builders for the coin bar and the reward button. Checks
 * with no step before them require the widget to react inside the call itself. Frame counts are
 * chosen from the 0.1 s frame, so changing a duration means recounting the frames after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pool/PoolObjects.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "play_flow/configs/GameConfigsVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "screens/booster/CountDownGroupVXT.h"
#include "screens/widgets/BuyButtonHOLMU.h"
#include "screens/widgets/CoinBarVXT.h"
#include "screens/widgets/ElectricTimerVXT.h"
#include "screens/widgets/RewardButtonVXT.h"
#include "screens/widgets/TakeDamageEffectVXT.h"
#include "screens/widgets/TextCountdownVXT.h"
#include "screens/widgets/TimeCounterVXT.h"
#include "screens/widgets/WatchAdsCountText.h"
#include "tests/publisher/AdsFixture.h"

namespace {

using platform::GameObject;
using platform::UIFactory;
using ZOVExtension::BigNumber;

// Frames of 0.1 s (the ads fixture's clock).
class HudWidgetsTest : public API::testing::AdsTest {
  protected:
    HudWidgetsTest() { canvas = UIFactory::CreateCanvas("HUD"); }
    // Waits at most 20 frames (2 s) for the load. The check is an EXPECT because gtest's fatal
    // ASSERT cannot be used in a function that returns a value, so after a failed load the test
    // still carries on with the manager.
    DataManagerVXT* LoadData() {
        auto* data = Spawn<DataManagerVXT>("Data");
        EXPECT_TRUE(rt->RunUntil([data] { return data->IsLoaded(); }, 20));
        return data;
    }
    GameObject* canvas = nullptr;
};

// --- Coin bar -------------------------------------------------------------------------------------------

class CoinBarTest : public HudWidgetsTest {
  protected:
    CoinBarVXT* MakeBar() {
        GameObject* barObject = UIFactory::CreateNode("Coin Bar", canvas, {400, 300}, {240, 56});
        platform::Image* icon = UIFactory::CreateImage("Coin Icon", barObject, {-90, 0}, {36, 36});
        platform::Image* templateImage = UIFactory::CreateImage("Coin Template", barObject);
        // The template is a JumpIcon too, so it is deactivated before the first step: the tests
        // count JumpIcons and expect exactly the number of coins sent.
        auto* templ = templateImage->gameObject()->AddComponent<JumpIcon>();
        templ->iconImage = templateImage;
        templ->gameObject()->SetActive(false);
        auto* point = barObject->AddComponent<ZOVExtension::UI::GetPointBar>();
        point->target = icon;
        point->iconTemplate = templ;
        auto* bar = barObject->AddComponent<CoinBarVXT>();
        bar->coinText = UIFactory::CreateText("Coin Text", barObject);
        bar->getPoint = point;
        bar->getCoinPosition = UIFactory::CreateNode("Coin Start", canvas, {0, -80}, {10, 10})->transform();
        // The fields above must be set before this step, which gives the bar its first frame; the
        // tests read its text straight after it.
        rt->Step();
        return bar;
    }
    // Counts the icons the plain search finds that are not marked as pooled, so a coin stops
    // counting once it has gone back to its pool.
    static int CoinsInFlight() {
        int n = 0;
        for (JumpIcon* i : platform::FindObjectsOfType<JumpIcon>()) n += i->IsInPool ? 0 : 1;
        return n;
    }
};

TEST_F(CoinBarTest, ShowsTheCurrentWorldsMoneyAndFollowsEveryChange) {
    DataManagerVXT* data = LoadData();
    const auto world = data->Worlds()->GetCurrentWorld();
    ASSERT_NE(world, nullptr);
    // Set before the bar exists, so the first text must come from the bar reading the current
    // world, not from a change it heard.
    world->SetMoney(BigNumber(1500));
    CoinBarVXT* bar = MakeBar();
    EXPECT_EQ(bar->coinText->text(), BigNumber(1500).ToString());

    // No step follows: 1500 - 500 must show as 1000 by the time Spend returns.
    world->Spend(BigNumber(500));
    EXPECT_EQ(bar->coinText->text(), BigNumber(1000).ToString());
    world->SetMoney(BigNumber(2500000));
    EXPECT_EQ(bar->coinText->text(), "2.50M") << "the money text form";

    // After a world load the bar shows the new world's money.
    const auto other = data->Worlds()->GetData("world_harbour");
    ASSERT_NE(other, nullptr);
    other->SetMoney(BigNumber(42));
    // The old world changes last, to 7, so the 42 expected below has to come from the world passed
    // to OnLoadWorld and not from the latest change.
    world->SetMoney(BigNumber(7));
    bar->OnLoadWorld(other.get());
    EXPECT_EQ(bar->coinText->text(), "42");
}

TEST_F(CoinBarTest, MoneyGainedWithCoinsFliesPooledCoinsThatReturnToThePool) {
    DataManagerVXT* data = LoadData();
    CoinBarVXT* bar = MakeBar();
    // The second argument is the number of coins to fly, which is independent of the amount: 100
    // money, three icons.
    data->Worlds()->GetCurrentWorld()->Get(BigNumber(100), 3);
    EXPECT_EQ(CoinsInFlight(), 3);
    rt->Run(30);  // the last of three flies 1.3 s
    EXPECT_EQ(CoinsInFlight(), 0);
    // Passing true widens the search to inactive objects, which the plain search in CoinsInFlight
    // leaves out; the pooled icons are looked for this way.
    const auto icons = platform::FindObjectsOfType<JumpIcon>(true);
    int parked = 0;
    for (JumpIcon* i : icons) parked += i->IsInPool ? 1 : 0;
    EXPECT_EQ(parked, 3);
    EXPECT_EQ(bar->getPoint->IconsInFlight(), 0);
}

// LoadData is not called, so the bar starts with no data manager spawned. The change event is
// static and can be raised without a world.
TEST_F(CoinBarTest, WithoutTheDataListsTheBarWaitsForTheFirstChange) {
    CoinBarVXT* bar = MakeBar();
    EXPECT_EQ(bar->coinText->text(), "");
    WorldDataVXT::OnChangeMoney.Invoke(BigNumber(5));
    EXPECT_EQ(bar->coinText->text(), "5");
}

// --- Reward button ----------------------------------------------------------------------------------------

class RewardButtonTest : public HudWidgetsTest {
  protected:
    // Sets the id and the callback before the button's first frame. The button field is not set
    // here, yet the tests click through it, so the component has to find it itself by the end of
    // the step.
    RewardButtonVXT* MakeButton(const std::string& id) {
        platform::Button* b = UIFactory::CreateButton("Reward Button", canvas);
        auto* reward = b->gameObject()->AddComponent<RewardButtonVXT>();
        reward->ID = id;
        reward->OnGetSucess = [this] { ++rewards; };
        rt->Step();
        return reward;
    }
    // Plays the end of a fully watched ad: the reward is reported first, then the ad closes, and
    // three frames let the result reach the button.
    void Earned() {
        ads->FireRewardReceived();
        ads->FireHidden(platform::AdFormat::Rewarded);
        rt->Run(3);
    }
    int rewards = 0;
};

TEST_F(RewardButtonTest, ATapShowsTheAdAtItsPlacementAndPaysOnlyWhenEarned) {
    StartAds();
    ads->FireLoaded(platform::AdFormat::Rewarded);
    RewardButtonVXT* button = MakeButton("reward_skin");
    button->button->Click();
    EXPECT_EQ(ads->LastShownPlacement(platform::AdFormat::Rewarded), "reward_skin");
    Earned();
    EXPECT_EQ(rewards, 1);

    ads->FireLoaded(platform::AdFormat::Rewarded);
    rt->Step();
    button->button->Click();
    ads->FireHidden(platform::AdFormat::Rewarded);  // closed early: not earned
    // The same three frames that Earned allows, so a reward paid late would show up in the count.
    rt->Run(3);
    EXPECT_EQ(rewards, 1);

    button->SetInteractable(false);
    EXPECT_FALSE(button->Interactable());
    // Called directly on a button that was just made non-interactable: it still pays, taking the
    // count from 1 to 2.
    button->Get();
    EXPECT_EQ(rewards, 2) << "Get pays without an ad";
}

TEST_F(RewardButtonTest, AnEmptyIdRefusesWithTheLoggedError) {
    StartAds();
    // An ad is ready, so the refusal cannot be put down to having nothing to show.
    ads->FireLoaded(platform::AdFormat::Rewarded);
    RewardButtonVXT* button = MakeButton("");
    platform::LogCapture log;
    button->button->Click();
    EXPECT_TRUE(log.Contains("ID is Empty. Cant use this button."));
    EXPECT_EQ(ads->Count("Show", platform::AdFormat::Rewarded), 0);
}

TEST_F(RewardButtonTest, AButtonDestroyedDuringItsAdGetsNoReward) {
    StartAds();
    ads->FireLoaded(platform::AdFormat::Rewarded);
    RewardButtonVXT* button = MakeButton("reward_skin");
    button->button->Click();
    platform::Destroy(button->gameObject());
    // Lets the destruction go through before the ad reports its reward. The counter lives in the
    // fixture, so it can still be read once the button is gone.
    rt->Step();
    Earned();
    EXPECT_EQ(rewards, 0);
}

// --- Counters and countdowns
// ----------------------------------------------------------------------------------

TEST_F(HudWidgetsTest, TheWatchedAdsCounterShowsTheBankAgainstTheHouseUnlockTotal) {
    const auto configs = platform::Resources::Load<GameConfigsVXT>("Configs/GameConfigs");
    ASSERT_NE(configs, nullptr);
    // The total is changed on the loaded config object itself, which the counter is expected to
    // read as well, so the old value is kept and put back at the end. The checks in between are
    // EXPECTs, which do not return early and skip that.
    const int saved = configs->TotalAdsToUnlockHouse;
    configs->TotalAdsToUnlockHouse = 5;
    DataManagerVXT* data = Spawn<DataManagerVXT>("Data");
    data->SetWatchCount(2);
    auto* counter =
        UIFactory::CreateText("Ads Count", canvas)->gameObject()->AddComponent<WatchAdsCountText>();
    counter->countText = counter->GetComponent<platform::Text>();
    rt->Step();
    EXPECT_EQ(counter->countText->text(), "2/5");
    data->SetWatchCount(3);
    EXPECT_EQ(counter->countText->text(), "3/5");
    configs->TotalAdsToUnlockHouse = saved;
}

TEST_F(HudWidgetsTest, TheTimeCounterTurnsToTheWarningColourAtThreeAndHidesAtZero) {
    platform::Image* fill = UIFactory::CreateImage("Fill", canvas);
    auto* counter = fill->gameObject()->AddComponent<TimeCounterVXT>();
    counter->text = UIFactory::CreateText("Seconds", fill->gameObject());
    counter->progressImage = fill;
    counter->warningColor = platform::Color::Red();
    // Starts hidden, so the check after CountDown proves that the call itself activates the
    // object.
    counter->gameObject()->SetActive(false);
    rt->Step();
    bool finished = false;
    counter->CountDown(5.0f, [&] { finished = true; });
    EXPECT_TRUE(counter->gameObject()->activeSelf());
    rt->Step();
    EXPECT_EQ(counter->text->text(), "5");
    EXPECT_EQ(counter->text->color(), platform::Color::White());
    std::vector<std::string> seen;
    while (!finished && seen.size() < 100) {
        rt->Step();
        const std::string t = counter->text->text();
        // The colour is compared with the text on every frame, so both must change together: the
        // frame that first shows "3" must already be red, while "4" is still white.
        const bool warning = t == "3" || t == "2" || t == "1" || t == "0";
        EXPECT_EQ(counter->text->color(), warning ? platform::Color::Red() : platform::Color::White()) << t;
        // Stores a text only when it differs from the previous one, so the last entry is the final
        // text shown.
        if (seen.empty() || seen.back() != t) seen.push_back(t);
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(seen.back(), "0");
    EXPECT_FALSE(counter->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);

    counter->CountDown(2.0f);
    // The text still reads "0" from the first countdown. These three frames leave 1.7 s and
    // overwrite it with a new number, without which the last check would fail.
    rt->Run(3);
    counter->StopCountDown();
    EXPECT_FALSE(counter->gameObject()->activeSelf());
    // 3 s, longer than the 1.7 s that were left, so a countdown still running would have reached
    // "0".
    rt->Run(30);
    EXPECT_NE(counter->text->text(), "0") << "a stopped countdown does not go on";
}

TEST_F(HudWidgetsTest, CountdownTextsRoundUpOrShowMinutesAndAZeroLengthOneEndsEmpty) {
    auto* group =
        UIFactory::CreateImage("Countdown", canvas)->gameObject()->AddComponent<CountDownGroupVXT>();
    group->progressImage = group->GetComponent<platform::Image>();
    group->timeText = UIFactory::CreateText("Time", group->gameObject());
    rt->Step();
    bool finished = false;
    group->CountDown(9.2f, [&] { finished = true; });
    EXPECT_EQ(group->timeText->text(), "10") << "shown from the start";
    EXPECT_FLOAT_EQ(group->progressImage->fillAmount(), 1.0f);
    rt->Step();
    EXPECT_EQ(group->timeText->text(), "10");
    // Six frames in all: 9.2 - 0.6 = 8.6, which rounds up to 9.
    rt->Run(5);
    EXPECT_EQ(group->timeText->text(), "9");
    EXPECT_TRUE(rt->RunUntil([&] { return finished; }, 100));
    EXPECT_EQ(group->timeText->text(), "0");
    group->typeTime = TypeTime::Minute;
    finished = false;
    // The minute form drops the fraction where the seconds form rounds up: 74.9 s shows as 01:14,
    // not 01:15. The 800 frames allowed below are 80 s, enough for the 75.
    group->CountDown(75.0f, [&] { finished = true; });
    EXPECT_EQ(group->timeText->text(), "01:15");
    rt->Step();
    EXPECT_EQ(group->timeText->text(), "01:14") << "75 s minus the first frame";
    EXPECT_TRUE(rt->RunUntil([&] { return finished; }, 800));
    EXPECT_EQ(group->timeText->text(), "00:00");
    // Another writer (a lucky box's "Ready") in between: a new countdown on the same number still shows.
    group->timeText->SetText("Ready");
    // Both 0.5 s and the 0.4 s left after the step read 00:00, the number this group wrote last,
    // so skipping the write for an unchanged number would leave "Ready" standing.
    group->CountDown(0.5f);
    rt->Step();
    EXPECT_EQ(group->timeText->text(), "00:00");

    // Starts over a countdown that still has 0.4 s to go, so it must also replace the running one.
    group->CountDown(0.0f);
    rt->Step();
    EXPECT_FLOAT_EQ(group->progressImage->fillAmount(), 0.0f) << "never 0 / 0";
    EXPECT_FALSE(std::isnan(group->progressImage->fillAmount()));

    auto* world = UIFactory::CreateText("World Time", canvas)->gameObject()->AddComponent<TextCountdownVXT>();
    world->timeText = world->GetComponent<platform::Text>();
    finished = false;
    // Started before the component has had a frame. After one step 1.4 s remain, rounded up to 2.
    world->CountDown(1.5f, [&] { finished = true; });
    rt->Step();
    EXPECT_EQ(world->timeText->text(), "2");
    EXPECT_TRUE(rt->RunUntil([&] { return finished; }, 30));
    EXPECT_EQ(world->timeText->text(), "0");
}

TEST_F(HudWidgetsTest, TheElectricTimerShowsItsGroupWhileTheCountdownRuns) {
    // The group is given no image and no text here, so it has to count down without either.
    auto* group = UIFactory::CreateNode("Electric Group", canvas)->AddComponent<CountDownGroupVXT>();
    auto* timer = canvas->AddComponent<ElectricTimerVXT>();
    timer->countDown = group;
    rt->Step();
    EXPECT_FALSE(group->gameObject()->activeSelf()) << "hidden at start";
    timer->OnEnableElectric(1.0f);
    EXPECT_TRUE(group->gameObject()->activeSelf());
    // 1.2 s, just past the 1 s countdown.
    rt->Run(12);
    EXPECT_FALSE(group->gameObject()->activeSelf()) << "hidden again at the end";
    timer->OnEnableElectric(5.0f);
    // Switched off with no frame in between, so the group must hide inside the call, with the
    // whole 5 s still to run.
    timer->OffElectric();
    EXPECT_FALSE(group->gameObject()->activeSelf());
}

TEST_F(HudWidgetsTest, TheDamageFlashFadesInHoldsOnRealTimeAndFadesOut) {
    platform::Image* image = UIFactory::CreateImage("Flash", canvas);
    auto* flash = image->gameObject()->AddComponent<TakeDamageEffectVXT>();
    flash->effectImage = image;
    flash->timeAppear = 0.2f;
    flash->timeStay = 0.5f;
    flash->timeDisapear = 0.3f;
    rt->Step();
    EXPECT_EQ(image->color().a, 0.0f);
    flash->Play();
    // 0.3 s: the 0.2 s fade-in is over and 0.1 s of the hold has passed.
    rt->Run(3);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    platform::Time::SetTimeScale(0.0f);  // the hold runs on real time, the fades on game time
    // 0.7 s of real time outlasts the 0.4 s of hold that remain, but the fade-out cannot advance
    // while game time stands still, so alpha stays at 1.
    rt->Run(7);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    platform::Time::SetTimeScale(1.0f);
    // 0.5 s covers the 0.3 s fade-out. Had the hold stopped with game time, 0.4 s of it plus the
    // fade would need 0.7 s and the image would still be visible.
    rt->Run(5);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
}

TEST_F(HudWidgetsTest, ThePriceButtonWritesItsPriceInTheMoneyForm) {
    auto* button = UIFactory::CreateText("Price", canvas)->gameObject()->AddComponent<BuyButtonHOLMU>();
    button->priceText = button->GetComponent<platform::Text>();
    // Must write the text at once, as no frame is run, and also keep the amount in price.
    button->SetPrice(BigNumber(1250));
    EXPECT_EQ(button->priceText->text(), BigNumber(1250).ToString());
    EXPECT_EQ(button->price.ToString(), BigNumber(1250).ToString());
}

}  // namespace
