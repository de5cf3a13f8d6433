// The start-up into play on the manual clock with the scripted services: the loading screen first, the
// world once the data lists are in, the bar's length and its early end after the app-open ad, the banner,
// then play; the bad stored world and the missing world list; the interstitial gate, notices, and the
// restart back into play.

#include <algorithm>
#include <string>
#include <vector>

#include "framework/common/DontDestroyTag.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenTemplates.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "play_flow/datas/IWorkerCatalogue.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/INoticeScreen.h"
#include "publisher/gui/LoadingGUI.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "publisher/remote_config/RemoteConfigManager.h"
#include "tests/play_flow/PlayFlowFixture.h"
#include "ui_framework/animation/GUIAnim.h"
#include "ui_framework/gui/GUIController.h"
#include "ui_framework/gui/RateGUI.h"

namespace play_flow::testing {
namespace {

using platform::AdFormat;
using platform::Time;
using ZOVExtension::GUI::GUIController;

// Also keeps the latest text, so a test can read it from the screen itself. The journal pointer is
// null outside a test's SetUp and TearDown, hence the check.
class NoticeScreen : public JournalScreen, public INoticeScreen {
  public:
    void SetContent(const std::string& content) override {
        text = content;
        if (journal) journal->push_back("notice " + content);
    }
    std::string text;
};

// Builds the parts of the loading screen by hand: the canvas with its fade group and animation,
// the filled bar and the message. Both the message and the root start inactive, so a test that
// finds either one active knows the start-up code turned it on.
platform::GameObject* BuildLoading() {
    platform::GameObject* root = platform::UIFactory::CreateCanvas("L");
    root->AddComponent<platform::CanvasGroup>();
    root->AddComponent<ZOVExtension::Animation::GUIAnim>();
    auto* gui = root->AddComponent<API::LoadingGUI>();
    gui->loadImage = platform::UIFactory::CreateImage("Bar", root);
    gui->loadImage.Get()->type = platform::Image::Type::Filled;
    platform::Text* message = platform::UIFactory::CreateText("Message", root);
    message->gameObject()->SetActive(false);
    gui->messageText = message;
    root->SetActive(false);
    return root;
}

// Registers a builder, not an object: each call makes a new inactive screen carrying a T. The name
// is the key the screen is opened by, so one class can stand in for several screens, as
// JournalScreen does for the play and currency screens.
template <class T>
void RegisterScreen(const std::string& name) {
    platform::ScreenTemplates::Register("GUI/" + name, [] {
        auto* go = platform::GameObject::Create("screen");
        go->AddComponent<T>();
        go->SetActive(false);
        return go;
    });
}

// A conveyor roster that only says how far the player has come.
class StubCatalogue : public ZOVExtension::BaseData, public IWorkerCatalogue {
  public:
    int HighestBoughtIndex() const override { return highest; }
    // Empty because the interstitial gate is tested through the highest index alone.
    std::vector<std::shared_ptr<ZOVExtension::BaseData>> BotBuyableWorkers() const override { return {}; }
    int highest = 0;
};

// Boots the managers and then the application manager, and writes what they do into one journal in
// the order it happens. RunTo and Ads are public because the case lambdas of the bar test are not
// members and reach them through a reference.
class AppStartUpTest : public PlayFlowTest {
  public:
    // Runs until the loading screen has been open this long (real seconds).
    void RunTo(float seconds) {
        // The step limit turns a clock that never gets there into a failure instead of an endless
        // loop. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(rt->RunUntil([&] { return Elapsed() >= seconds; }, 400));
    }
    API::Ads::AdManager& Ads() { return *manager; }

  protected:
    void SetUp() override {
        // The screens are created by the template builders, which get no reference to the test, so
        // the journal reaches them through a static pointer.
        JournalScreen::journal = &journal;
        platform::ScreenTemplates::Register("GUI/LoadingGUI", BuildLoading);
        RegisterScreen<JournalScreen>("PlayGUIVXT");
        RegisterScreen<JournalScreen>("CurrencyGUIVXT");
        RegisterScreen<NoticeScreen>("NotifyGUIVXT");
        // Notes the state of the lists at the very moment the load starts; checking it afterwards
        // could not show which came first.
        tokens.push_back(WorldLoaderVXT::OnLoadWorldStart.Subscribe([this] {
            journal.push_back(data && data->IsLoaded() ? "world load (lists in)"
                                                       : "world load (lists not in)");
        }));
        tokens.push_back(WorldLoaderVXT::OnLoadWorldComplete.Subscribe(
            [this](const WorldLoaderVXT::WorldPtr& w) { journal.push_back("world ready " + w->ID); }));
        tokens.push_back(PlayFlowCamera::OnRefocus.Subscribe(
            [this](bool smooth) { journal.push_back(smooth ? "refocus smooth" : "refocus"); }));
    }
    void TearDown() override {
        // The handlers capture this fixture and the events outlive it, so the tokens go first. The
        // static journal pointer is cleared for the same reason: the journal dies with the test.
        tokens.clear();
        JournalScreen::journal = nullptr;
        platform::ScreenTemplates::Clear();
    }
    // The first scene: the ads, the data, loader and gameplay managers, and the application manager.
    void Boot(bool withData = true) {
        StartAds();
        platform::SceneManager::DontDestroyOnLoad(manager->gameObject());
        StartManagers();
        if (!withData) {
            // Removes the data manager before the application manager exists, so the start-up runs
            // without any lists until a test adds a new one.
            platform::Destroy(data->gameObject());
            data = nullptr;
        }
        // Created last, under the same parent as the loader, when the other managers are already
        // there. The time is taken before the first step because the loading screen opens in that
        // step.
        app = Child<AppManagerVXT>(loader->transform()->parent()->gameObject(), "App");
        openedAt = Time::unscaledTime();
        rt->Step();
        // Null when the loading template is not registered; one test relies on this.
        loading = GUIController::Ins()->GetGUI<API::LoadingGUI>();
    }
    // Seconds of real time since the loading screen opened.
    float Elapsed() const { return Time::unscaledTime() - openedAt; }
    bool InPlay() const { return app->IsInitialized(); }
    // Gives the first match, or journal.size() when the line never came. Comparing the index with
    // the size therefore tells whether the line is there at all.
    size_t IndexOf(const std::string& what) const {
        return static_cast<size_t>(std::find(journal.begin(), journal.end(), what) - journal.begin());
    }

    std::vector<platform::EventToken> tokens;
    AppManagerVXT* app = nullptr;
    API::LoadingGUI* loading = nullptr;
    float openedAt = 0.0f;
};

TEST_F(AppStartUpTest, TheLoadingScreenComesFirstThenTheWorldThenPlayWhenTheBarEnds) {
    Boot();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->gameObject()->activeSelf()) << "the loading screen opens at the first frame";
    EXPECT_FALSE(ads->bannerVisible);
    EXPECT_FALSE(InPlay());

    // The world loads as soon as the lists are in, well before the bar ends.
    ASSERT_TRUE(rt->RunUntil([this] { return gameplay->IsInitialized(); }, 60));
    EXPECT_EQ(journal.front(), "world load (lists in)");
    EXPECT_LT(Elapsed(), 4.0f);
    EXPECT_FALSE(InPlay()) << "the bar still runs";
    EXPECT_FALSE(player->activated) << "the player waits for play";

    // The app-open ad loads at 3 s, shows and is closed at 5 s: the bar refills in 1 s and play begins.
    ASSERT_TRUE(rt->RunUntil([this] { return Elapsed() >= 3.0f; }, 60));
    // The test plays the ad service: nothing loads, shows or closes until it fires the event.
    // Closing at 5 s plus the 1 s refill gives the 6 s expected below, with some room for the
    // frame steps.
    ads->FireLoaded(AdFormat::AppOpen);
    rt->Step();
    ads->FireDisplayed(AdFormat::AppOpen);
    ASSERT_TRUE(rt->RunUntil([this] { return Elapsed() >= 5.0f; }, 60));
    ads->FireHidden(AdFormat::AppOpen);
    ASSERT_TRUE(rt->RunUntil([this] { return InPlay(); }, 60));
    EXPECT_NEAR(Elapsed(), 6.0f, 0.35f);

    // Banner first, then the close starts play: the play and currency screens, the player, the camera.
    EXPECT_TRUE(ads->bannerVisible);
    const size_t play = IndexOf("PlayGUIVXT opened");
    ASSERT_LT(play, journal.size());
    // Looks at the entries directly after the play screen, so another screen or event slipping in
    // between them fails the test too.
    EXPECT_EQ(journal[play + 1], "CurrencyGUIVXT opened");
    EXPECT_EQ(journal[play + 2], "player activated");
    EXPECT_EQ(journal[play + 3], "refocus");
    EXPECT_LT(IndexOf("world ready world_meadow"), play);
    EXPECT_TRUE(player->activated);
    EXPECT_TRUE(gameplay->IsPlaying);
    // The loading screen is still closing when play begins, so it gets a few more frames before it
    // must be inactive.
    rt->Run(10);
    EXPECT_FALSE(loading->gameObject()->activeSelf());
}

TEST_F(AppStartUpTest, EveryRatingIsSentAsRateAppWithItsStars) {
    // Both are spawned before the boot. The events raised below are held until the remote config
    // fetch completes, which is why the test runs on before it looks at what was sent.
    Spawn<API::RemoteConfig::RemoteConfigManager>("Remote Config");
    Spawn<API::LogEvent::AnalyticsLogger>("Analytics");
    Boot();
    // Raised directly on the static event, so no rating screen has to be open.
    ZOVExtension::GUI::RateGUI::OnRate.Invoke(4);
    ZOVExtension::GUI::RateGUI::OnRate.Invoke(0);  // closed without rating
    rt->Run(20);                                   // the fetch completes and the held events go out
    std::vector<std::string> stars;
    for (const auto& sent : analytics->events)
        if (sent.name == "rate_app")
            for (const auto& p : sent.parameters)
                if (p.name == "star") stars.push_back(std::get<std::string>(p.value));
    // Closing without a rating must be sent as well, as "0", and the stars travel as text, not as
    // a number.
    EXPECT_EQ(stars, (std::vector<std::string>{"4", "0"}));
}

TEST_F(AppStartUpTest, TheBarRunsTheAppOpenLimitPlusOneAndEndsEarlyOnceTheAdIsDoneWith) {
    struct Case {
        const char* name;
        // A plain function pointer: the case lambdas capture nothing and get the ad service and
        // the test as arguments.
        void (*act)(platform::ScriptedAdsService&, AppStartUpTest&);
        float endsAt;
    };
    // In the first two cases the bar ends 1 s after the ad is done with: closed at 5 s gives 6,
    // refused at 2 s gives 3. In the last no ad ever answers, so the full bar runs: a limit of 13
    // s plus one gives 14.
    const std::vector<Case> cases{
        {"shown, closed at 5 s",
         [](platform::ScriptedAdsService& a, AppStartUpTest& t) {
             t.RunTo(3.0f);
             a.FireLoaded(AdFormat::AppOpen);
             t.RunTo(3.2f);
             a.FireDisplayed(AdFormat::AppOpen);
             t.RunTo(5.0f);
             a.FireHidden(AdFormat::AppOpen);
         },
         6.0f},
        {"refused: app-open ads are off",
         [](platform::ScriptedAdsService& a, AppStartUpTest& t) {
             // Switched off before the ad loads, because the refusal is decided when the loaded
             // event arrives.
             t.Ads().RemoteSettings.IsShowAOA = false;
             t.RunTo(2.0f);
             a.FireLoaded(AdFormat::AppOpen);
         },
         3.0f},
        {"timed out: no ad within the limit", [](platform::ScriptedAdsService&, AppStartUpTest&) {}, 14.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a start-up of its own, so the run, the worlds and the journal are
        // renewed before Boot takes a new opening time.
        NewRun();
        RegisterWorlds();
        journal.clear();
        Boot();
        EXPECT_EQ(manager->RemoteSettings.MaxTimeLoadAOAInStart + 1.0f, 14.0f) << "the default bar length";
        c.act(*ads, *this);
        ASSERT_TRUE(rt->RunUntil([this] { return InPlay(); }, 300));
        EXPECT_NEAR(Elapsed(), c.endsAt, 0.35f);
        // The banner must come up in all three cases, also when no ad was ever shown.
        EXPECT_TRUE(ads->bannerVisible);
    }
}

TEST_F(AppStartUpTest, ListsThatArriveAfterTheBarStillStartPlayOnlyOnceTheWorldIsReady) {
    Boot(false);
    // With app-open ads off, the loaded ad is refused and the bar ends early, long before any list
    // exists.
    manager->RemoteSettings.IsShowAOA = false;
    ads->FireLoaded(AdFormat::AppOpen);
    ASSERT_TRUE(rt->RunUntil([this] { return loading->loadEnded; }, 60));
    // Time alone must not start play: the bar is over, yet five more seconds bring neither a world
    // load nor a screen.
    RunSeconds(5.0);
    EXPECT_FALSE(InPlay()) << "no world yet";
    EXPECT_TRUE(journal.empty());
    // The managers already running must pick up a data manager that appears late; nothing here
    // restarts or informs them.
    data = Child<DataManagerVXT>(loader->transform()->parent()->gameObject(), "Late Data");
    ASSERT_TRUE(rt->RunUntil([this] { return InPlay(); }, 100));
    EXPECT_TRUE(loader->IsInitialized());
    EXPECT_TRUE(gameplay->IsInitialized());
    EXPECT_LT(IndexOf("world ready world_meadow"), IndexOf("PlayGUIVXT opened"));
}

TEST_F(AppStartUpTest, WithoutALoadingScreenPlayStillBeginsOnceTheWorldIsReady) {
    // Has to happen before Boot, since the screen is opened in its first step.
    platform::ScreenTemplates::Unregister("GUI/LoadingGUI");
    platform::LogCapture log;
    Boot();
    EXPECT_EQ(loading, nullptr);
    ASSERT_TRUE(rt->RunUntil([this] { return InPlay(); }, 80));
    EXPECT_TRUE(loader->IsInitialized() && gameplay->IsInitialized());
    EXPECT_TRUE(log.Contains("no loading screen; play starts when the world is ready"));
}

TEST_F(AppStartUpTest, RarityAndQualityColoursOutsideTheirListsAreWhite) {
    Boot();
    // Two rarities and one quality, so the valid indexes are 0 to 1 and 0 alone.
    app->rarityColors = {platform::Color(1, 0, 0, 1), platform::Color(0, 1, 0, 1)};
    app->qualityColors = {platform::Color(0, 0, 1, 1)};
    EXPECT_EQ(app->GetRarityColor(1).g, 1.0f);
    EXPECT_EQ(app->GetQualityColor(0).b, 1.0f);
    // Covers below the list, exactly its size, and far beyond it. Red and blue are both checked
    // because neither listed rarity has both: the first has only red, the second only green.
    for (int outside : {-1, 2, 7}) {
        EXPECT_EQ(app->GetRarityColor(outside).r, 1.0f);
        EXPECT_EQ(app->GetRarityColor(outside).b, 1.0f);
    }
    EXPECT_EQ(app->GetQualityColor(1).r, 1.0f);
}

TEST_F(AppStartUpTest, AStoredWorldThatIsGoneStartsTheFirstWorldLogged) {
    // Stored before the boot, because the choice is read while the world loads. The list itself
    // answers null for such an ID; the start-up is what falls back to the first world and logs it.
    platform::PlayerPrefs::SetString("selected_world_id", "world_removed");
    platform::LogCapture log;
    Boot();
    ASSERT_TRUE(rt->RunUntil([this] { return loader->IsInitialized(); }, 80));
    EXPECT_EQ(loader->currentWorld(), World("world_meadow"));
    EXPECT_TRUE(log.Contains("'world_removed' names no world of the list"));
}

TEST_F(AppStartUpTest, WithoutAWorldListTheLoadingScreenSaysSoAndTheGameWaitsSafely) {
    platform::Resources::SetContentRoot(PlayFlowTestContent("fixtures_broken"));
    platform::LogCapture log;
    Boot();
    // More than twice the 14 s of the full bar, so the end of the bar has passed and still must
    // not start play.
    RunSeconds(30.0);
    // Loading counts as finished even though the list is missing. The null list, not an endless
    // load, is what the start-up has to notice.
    EXPECT_TRUE(data->IsLoaded());
    EXPECT_EQ(data->Worlds(), nullptr);
    EXPECT_FALSE(InPlay());
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(loader->currentWorld(), nullptr);
    ASSERT_TRUE(loading->messageText.Get());
    EXPECT_TRUE(loading->messageText.Get()->gameObject()->activeSelf());
    EXPECT_EQ(loading->messageText.Get()->text(), AppManagerVXT::kNoWorldError);
    EXPECT_TRUE(loading->gameObject()->activeSelf()) << "the cover stays up";
    EXPECT_TRUE(log.Contains("The game waits on the loading screen"));
}

TEST_F(AppStartUpTest, TheInterstitialGateOpensFromTheRemoteLevelOfTheHighestBoughtWorker) {
    Boot();
    ASSERT_TRUE(rt->RunUntil([this] { return loader->IsInitialized(); }, 80));
    auto roster = std::make_shared<StubCatalogue>();
    // The roster hangs on the current world, so it can only be replaced once the loader has one.
    loader->currentWorld()->Workers = roster;
    int finished = 0;
    for (int highest : {0, 1}) {
        roster->highest = highest;
        EXPECT_FALSE(app->CanShowInter());
        ads->ClearCalls();
        app->ShowInter("bonus", [&] { ++finished; });
        // The callback runs within the call when the gate is closed: one run after highest 0, two
        // after highest 1. A caller that continues its flow in finish is never left waiting.
        EXPECT_EQ(finished, highest + 1) << "finish runs at once";
        for (const auto& call : ads->Calls())
            EXPECT_FALSE(call.op == "Show" && call.format == AdFormat::Interstitial);
    }
    // The gate is inclusive: reaching exactly this index opens it.
    roster->highest = AppManagerVXT::kDefaultLevelShowInter;
    EXPECT_TRUE(app->CanShowInter());
    ads->SetReady(AdFormat::Interstitial, true);
    platform::LogCapture log;
    app->ShowInter("bonus", [&] { ++finished; });
    EXPECT_TRUE(log.Contains("Show inter"));
    rt->Run(5);
    // Two runs from the closed gate plus this one. It is checked only after a few frames, because
    // with the gate open finish waits for the ads manager.
    EXPECT_EQ(finished, 3) << "finish runs once the ads manager is done";
    // No finish given: nothing to run, nothing breaks.
    roster->highest = 0;
    app->ShowInter("bonus", nullptr);
}

TEST_F(AppStartUpTest, NoticesOpenTheToastWithTheirText) {
    Boot();
    app->ShowNotify("Full Slot");
    app->ShowNotify("Not Enough Money");
    auto* notice = GUIController::Ins()->GetGUI<NoticeScreen>("", "NotifyGUIVXT");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text, "Not Enough Money");
    // Each notice opens the screen before its text is set, and the second one replaces the first
    // text. Nothing else is in the journal because play has not begun.
    EXPECT_EQ(journal, (std::vector<std::string>{"NotifyGUIVXT opened", "notice Full Slot",
                                                 "NotifyGUIVXT opened", "notice Not Enough Money"}));
}

TEST_F(AppStartUpTest, RestartWipesAllButTheOwnedSkinsAnnouncesTheDefaultsAndReentersPlay) {
    Boot();
    manager->RemoteSettings.IsShowAOA = false;
    ads->FireLoaded(AdFormat::AppOpen);
    ASSERT_TRUE(rt->RunUntil([this] { return InPlay(); }, 100));
    // A played game: a second world chosen, settings changed, a skin bought, money earned.
    const auto skins = data->ShopSkins();
    auto knight = skins->GetData("skin_knight");
    knight->Own("shop");
    // Every value is moved away from its default first; otherwise the checks after the restart
    // would pass without a reset.
    data->SetFOVSeting(0.9f);
    data->SetSensitiveSeting(0.2f);
    data->SetWatchCount(2);
    data->Worlds()->SetSelectedWorldID("world_desert");
    World("world_meadow")->SetMoney(ZOVExtension::BigNumber(12345.0));

    // Subscribed after the changes above, so those are not heard.
    std::vector<std::string> announced;
    auto fov = DataManagerVXT::OnChangeFOV.Subscribe(
        [&](float v) { announced.push_back("fov " + std::to_string(v)); });
    auto sens = DataManagerVXT::OnChangeSensitive.Subscribe(
        [&](float v) { announced.push_back("sensitivity " + std::to_string(v)); });
    auto watch = DataManagerVXT::OnUpdateWatchCount.Subscribe(
        [&](int v) { announced.push_back("watch " + std::to_string(v)); });
    auto money = WorldDataVXT::OnChangeMoney.Subscribe(
        [&](const ZOVExtension::BigNumber& v) { announced.push_back("money " + v.ToString()); });
    auto played = GameplayManagerVXT::OnUpdatePlayTime.Subscribe(
        [&](float v) { announced.push_back("play time " + std::to_string(static_cast<int>(v))); });
    // This raises "play time 321" itself, so the check further down looks for the line with 0
    // specifically.
    gameplay->SetPlayTime(321);
    // Leaves only what the restart does in the journal, so the indexes below belong to the second
    // start into play.
    journal.clear();
    gameplay->RestartGame();

    EXPECT_TRUE(knight->IsOwned());
    EXPECT_TRUE(skins->GetData("skin_basic")->IsOwned());
    // Never bought, so it shows that the restart keeps owned skins and does not simply grant them
    // all.
    EXPECT_FALSE(skins->GetData("skin_pirate")->IsOwned());
    EXPECT_FLOAT_EQ(data->FOVSeting(), 0.5f);
    EXPECT_EQ(World("world_meadow")->Money().CompareTo(World("world_meadow")->defaultMoney), 0);
    EXPECT_EQ(gameplay->PlayTime(), 0);
    // The listeners must hear the defaults, as screens showing the old values would not refresh
    // otherwise. "money 500" belongs to the first world, although the desert was selected. The
    // order of the lines is left open.
    for (const char* line : {"fov 0.500000", "sensitivity 0.500000", "watch 0", "money 500", "play time 0"})
        EXPECT_NE(std::find(announced.begin(), announced.end(), line), announced.end()) << line;
    EXPECT_NE(std::find(journal.begin(), journal.end(), "PlayGUIVXT closed"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "player data updated"), journal.end());

    // The first world again, and play at the end of its load; the loading screen stays closed.
    ASSERT_TRUE(rt->RunUntil([this] { return !loader->IsLoading(); }, 60));
    EXPECT_EQ(loader->currentWorld(), World("world_meadow"));
    EXPECT_GT(IndexOf("PlayGUIVXT opened"), IndexOf("world ready world_meadow"));
    // Needed beside the check above: a missing line gives an index equal to the size, which would
    // also be greater than the index of the world line.
    EXPECT_LT(IndexOf("PlayGUIVXT opened"), journal.size());
    EXPECT_TRUE(InPlay());
    EXPECT_FALSE(loading->gameObject()->activeSelf());
}

}  // namespace
}  // namespace play_flow::testing
