// The play screen from its content template, opened the way the game opens it (the player's activation),
// with the player template on the test world, the first scene's managers, a house that holds waiting money,
// and the scripted ads service: the jump counter and its reload, the gliding bar, the money waiting at home
// and its rewarded collect, the play time, the jetpack and action groups, the camera hint, the buttons and
// the boss bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/player/PlayerVXT.h"
#include "framework/common/DontDestroyTag.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenTemplates.h"
#include "platform/ui/UITestDriver.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "play_flow/managers/WorldManagerVXT.h"
#include "publisher/ads/AdManager.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "publisher/remote_config/RemoteConfigManager.h"
#include "screens/GameScreens.h"
#include "screens/menus/SettingGUIVXT.h"
#include "screens/play/BossHPBarVXT.h"
#include "screens/play/JumpUIVXT.h"
#include "screens/play/PlayGUIVXT.h"
#include "screens/play/TimeDisplayWAJ.h"
#include "screens/widgets/UITouchPanelVXT.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/support/CameraRig.h"
#include "tests/support/FakeWorldHouse.h"
#include "ui_framework/gui/GUIController.h"
#include "world_objects/camera/VirtualCameraControllerVXT.h"

namespace {

using platform::AdFormat;
using platform::GameObject;
using platform::UITestDriver;
using platform::Vector3;
using ZOVExtension::BigNumber;
using ZOVExtension::GUI::GUIController;

// Length of one simulated frame. The runtime is built with it and Seconds divides by it, so both
// sides agree on how many frames make a second.
constexpr double kFrame = 1.0 / 60.0;

// Plays the game's start on one stepped runtime and then drives the play screen from outside.
// SetUp builds in the order the pieces depend on: ads, managers and stored data, camera, world,
// then the player, whose activation opens the screen. The tests change the player, the house, the
// play time or the boss bar, or tap a button and end the ad, and read the result from texts, fill
// amounts and active flags. Text, Shown and ImageAt take paths below PlayGUIVXT, while Tap needs
// the full path.
class PlayHudTest : public API::testing::PublisherTest {
  protected:
    PlayHudTest() : PublisherTest(kFrame) {}
    void SetUp() override {
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        platform::Screen::SetSize(1280, 720);
        platform::InputSystem::Get().SetSource(std::make_unique<platform::ScriptedInputSource>());
        GameScreens::RegisterBuilders();

        // The ads manager has to exist before the service reports that it is ready, so that the
        // report finds a listener.
        adsManager = Spawn<API::Ads::AdManager>("AdManager");
        ads->FireInitialized();
        GameObject* root = GameObject::Create("Managers");
        root->AddComponent<ZOVExtension::DontDestroyTag>();
        data = Child<DataManagerVXT>(root, "Data");
        Child<WorldLoaderVXT>(root, "World Loader");
        gameplay = Child<GameplayManagerVXT>(root, "Gameplay");
        ASSERT_TRUE(rt->RunUntil([this] { return data->IsLoaded(); }, 60));

        cameraController = test_support::CameraRig();

        platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/TestWorld"));
        GameObject* body = platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/Player"));
        ASSERT_NE(body, nullptr);
        player = body->GetComponent<PlayerVXT>();
        ASSERT_NE(player, nullptr);
        // The screen reads the player through the gameplay manager (the gliding bar is empty when
        // this is null), so the link is made before the activation opens the screen.
        gameplay->player = player;
        player->SetPosition(Vector3(0, 0.05f, -6), platform::Quaternion::Identity());
        // The player opens the play screen by class name when it becomes active alive.
        player->ActiveIfAlive();
        screen = GUIController::Ins()->GetGUI<PlayGUIVXT>();
        ASSERT_NE(screen, nullptr);
        Seconds(1.0);  // the show and the player settled on the floor
        ASSERT_TRUE(screen->gameObject()->activeSelf());
        // The jump tests start from the floor; a player still falling from the 0.05 above it would
        // spoil their counts.
        ASSERT_TRUE(player->IsGrounded());
    }
    void TearDown() override {
        platform::ScreenTemplates::Clear();
        platform::Screen::Reset();
        // The input system is shared by the whole process, so the scripted source is taken out
        // again for the next test.
        platform::InputSystem::Get().SetSource(nullptr);
    }

    template <class T>
    T* Child(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go->AddComponent<T>();
    }
    // Rounds to whole frames: 0.5 s is 30 and 0.05 s is 3.
    void Seconds(double s) { rt->Run(static_cast<int>(std::lround(s / kFrame))); }
    // A world scene with one house, which the gameplay manager gives the player at the world's start.
    test_support::FakeWorldHouse* HandOutHouse(double waiting) {
        auto* house = GameObject::Create("House")->AddComponent<test_support::FakeWorldHouse>();
        house->waiting = BigNumber(waiting);
        auto* world = GameObject::Create("World")->AddComponent<WorldManagerVXT>();
        world->houses.emplace_back(house);
        // The house must be in the world's list before this frame, in which the world starts and
        // hands it over.
        rt->Step();
        EXPECT_EQ(gameplay->PlayerHouse(), house);
        return house;
    }
    // The ad shown last: refused (closed before the reward) or earned.
    static std::string Text(const char* path) {
        return UITestDriver::TextOf(std::string("PlayGUIVXT/") + path);
    }
    static bool Shown(const char* path) { return UITestDriver::IsActive(std::string("PlayGUIVXT/") + path); }
    static platform::Image* ImageAt(const char* path) {
        GameObject* go = UITestDriver::Find(std::string("PlayGUIVXT/") + path);
        return go ? go->GetComponent<platform::Image>() : nullptr;
    }

    API::Ads::AdManager* adsManager = nullptr;
    DataManagerVXT* data = nullptr;
    GameplayManagerVXT* gameplay = nullptr;
    VirtualCameraControllerVXT* cameraController = nullptr;
    PlayerVXT* player = nullptr;
    PlayGUIVXT* screen = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// Jumps and gliding

TEST_F(PlayHudTest, TheJumpCounterShowsJumpsLeftOnlyWithTheDoubleJumpAndEachJumpReloadsTheRing) {
    auto* jumpUI = screen->gameObject()->GetComponentInChildren<JumpUIVXT>();
    ASSERT_NE(jumpUI, nullptr);
    platform::Image* ring = ImageAt("Jump/Reload");
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(Shown("Jump/Reload"));
    EXPECT_FALSE(Shown("Jump/Jump Text"));

    // Double jump off: no counter, but the ring reloads over reloadTime of game time.
    player->Jump();
    EXPECT_FALSE(Shown("Jump/Jump Text"));
    EXPECT_TRUE(Shown("Jump/Reload"));
    EXPECT_TRUE(jumpUI->isReloading);
    // The ring starts full and empties, so after half of reloadTime it stands at 0.5, and at the
    // end it is hidden.
    EXPECT_FLOAT_EQ(ring->fillAmount(), 1.0f);
    Seconds(jumpUI->reloadTime / 2);
    EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.05f) << "linear";
    Seconds(jumpUI->reloadTime / 2 + 0.05);
    EXPECT_FALSE(Shown("Jump/Reload"));
    EXPECT_FALSE(jumpUI->isReloading);
    // The second half counts jumps, so it must start from a landed player.
    ASSERT_TRUE(rt->RunUntil([&] { return player->IsGrounded(); }, 300));

    // Double jump on: the jumps left after each jump, and both back on landing.
    player->DoubleJumpOn = true;
    player->Jump();
    EXPECT_TRUE(Shown("Jump/Jump Text"));
    // The number is what is left, not what was used: 2 jumps on the ground, 1 after the first and
    // 0 after the second.
    EXPECT_EQ(Text("Jump/Jump Text"), "x1");
    Seconds(0.2);
    player->Jump();
    EXPECT_EQ(Text("Jump/Jump Text"), "x0");
    ASSERT_TRUE(rt->RunUntil([&] { return player->IsGrounded(); }, 300));
    EXPECT_EQ(Text("Jump/Jump Text"), "x2");
}

TEST_F(PlayHudTest, AJumpDuringTheReloadStartsTheRingOverAndTheEarlierReloadNoLongerEndsIt) {
    auto* jumpUI = screen->gameObject()->GetComponentInChildren<JumpUIVXT>();
    ASSERT_NE(jumpUI, nullptr);
    platform::Image* ring = ImageAt("Jump/Reload");
    const double reload = jumpUI->reloadTime;
    jumpUI->Reload();
    // Times in parts of one reload: the second starts at 0.6 and the check below is at 1.2, past
    // the first one's end at 1.0. The second has then run 0.6, which leaves 0.4 in the ring.
    Seconds(reload * 0.6);
    jumpUI->Reload();
    EXPECT_FLOAT_EQ(ring->fillAmount(), 1.0f);
    // Past the first reload's end: the ring is still reloading from the second jump.
    Seconds(reload * 0.6);
    EXPECT_TRUE(Shown("Jump/Reload"));
    EXPECT_TRUE(jumpUI->isReloading);
    EXPECT_NEAR(ring->fillAmount(), 0.4f, 0.05f);
    Seconds(reload * 0.4 + 0.05);
    EXPECT_FALSE(Shown("Jump/Reload"));
    EXPECT_FALSE(jumpUI->isReloading);
}

TEST_F(PlayHudTest, TheGlidingBarIsThePlayersRemainingGlideTimeAndEmptyWithoutAPlayerOrAMaximum) {
    platform::Image* fill = ImageAt("Gliding/Fill");
    ASSERT_NE(fill, nullptr);
    ASSERT_TRUE(player->configs);
    const float max = player->configs->MaxTimeGlide;
    ASSERT_GT(max, 0.0f);
    rt->Step();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f) << "no glide spent";
    // A quarter of the allowance spent leaves 1 - 1/4 = 0.75.
    player->timeGlide = max / 4;
    rt->Step();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);

    player->configs->MaxTimeGlide = 0.0f;
    rt->Step();
    // The value is only kept here and judged after the maximum is restored, so the shared record
    // is whole again before anything is compared. With a maximum of 0 there is no share to work
    // out; the bar has to be empty and not NaN.
    const float none = fill->fillAmount();
    player->configs->MaxTimeGlide = max;  // the record is shared with the other tests
    EXPECT_FALSE(std::isnan(none));
    EXPECT_EQ(none, 0.0f);

    gameplay->player = nullptr;
    // With no glide spent, a bar still reading this player would be full, so the 0 below can only
    // come from the missing link.
    player->timeGlide = 0.0f;
    rt->Step();
    EXPECT_EQ(fill->fillAmount(), 0.0f);
}

// ---------------------------------------------------------------------------------------------------------
// Money waiting at home

TEST_F(PlayHudTest, MoneyWaitingAtHomeIsCollectedMultipliedOnlyAfterAnEarnedAd) {
    const auto world = WorldLoaderVXT::PlayedWorld();
    ASSERT_NE(world, nullptr);
    // Known start for the sum below: 100 + 120 x 3 = 460.
    world->SetMoney(BigNumber(100));
    // Only the difference is compared, so earnings the stored world already had do not matter.
    const BigNumber earnedBefore = world->TotalMoneyEarned();
    test_support::FakeWorldHouse* house = HandOutHouse(120);
    rt->Step();
    EXPECT_EQ(Text("Money Earned/Total Money"), "$120");
    EXPECT_EQ(Text("Money Earned/Get More/More Text"), "get x3") << "the template's multiplier";
    house->waiting = BigNumber(2500000);
    rt->Step();
    EXPECT_EQ(Text("Money Earned/Total Money"), "$2.50M") << "the money text form";
    house->waiting = BigNumber(120);

    std::vector<int> coins;
    auto token =
        WorldDataVXT::OnGetMoney.Subscribe([&](const BigNumber&, int n, MoneySource) { coins.push_back(n); });

    // Refused: nothing changes.
    ads->FireLoaded(AdFormat::Rewarded);
    // Gives the game a frame to take in the loaded ad before the button is tapped.
    rt->Step();
    ASSERT_TRUE(UITestDriver::Tap("PlayGUIVXT/Money Earned/Get More"));
    EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), "collect_more_coin");
    EndRewardedAd(false);
    // Money, house and coin event are all checked, because a collect that ignored the refusal
    // could show in any of them.
    EXPECT_EQ(world->Money().ToString(), "100");
    EXPECT_EQ(house->cleared, 0);
    EXPECT_TRUE(coins.empty());

    // Earned: 120 x 3 into the world's money and lifetime earnings, ten coins fly, the producers empty.
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    ASSERT_TRUE(UITestDriver::Tap("PlayGUIVXT/Money Earned/Get More"));
    EndRewardedAd(true);
    EXPECT_EQ(world->Money().ToString(), "460");
    EXPECT_EQ((world->TotalMoneyEarned() - earnedBefore).ToString(), "360");
    EXPECT_EQ(house->cleared, 1);
    EXPECT_EQ(coins, std::vector<int>{10});
    rt->Step();
    EXPECT_EQ(Text("Money Earned/Total Money"), "$0");
}

TEST_F(PlayHudTest, WithoutAHouseTheGroupShowsNothingWaitingAndAnAdEndingAfterTheHouseWentPaysNothing) {
    const auto world = WorldLoaderVXT::PlayedWorld();
    ASSERT_NE(world, nullptr);
    world->SetMoney(BigNumber(100));
    // Before any world has handed out its houses.
    EXPECT_EQ(Text("Money Earned/Total Money"), "$0");
    test_support::FakeWorldHouse* house = HandOutHouse(50);
    rt->Step();
    EXPECT_EQ(Text("Money Earned/Total Money"), "$50");

    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    ASSERT_TRUE(UITestDriver::Tap("PlayGUIVXT/Money Earned/Get More"));
    // The house goes with its world while the ad is up.
    platform::Destroy(house->gameObject());
    // The reward arrives after the house was destroyed. Paying out the 50 seen at the tap would
    // give 100 + 50 x 3 = 250, so the unchanged 100 shows that the amount is not carried over from
    // the tap.
    EndRewardedAd(true);
    EXPECT_EQ(world->Money().ToString(), "100");
    EXPECT_EQ(Text("Money Earned/Total Money"), "$0");
}

// ---------------------------------------------------------------------------------------------------------
// Play time

TEST_F(PlayHudTest, ThePlayTimeShowsWholeMinutesAndSecondsAndFollowsTheTick) {
    auto* display = screen->gameObject()->GetComponentInChildren<TimeDisplayWAJ>();
    ASSERT_NE(display, nullptr);
    struct Case {
        float seconds;
        const char* shown;
    };
    // Fractions are cut, not rounded, so 59.9 shows 00:59. Minutes do not roll over into hours:
    // 3725 = 62 x 60 + 5 gives 62:05, and 6000.5 needs three digits, 100:00.
    for (const Case& c : std::vector<Case>{
             {0.0f, "00:00"}, {59.9f, "00:59"}, {60.0f, "01:00"}, {3725.0f, "62:05"}, {6000.5f, "100:00"}}) {
        display->UpdateTime(c.seconds);
        EXPECT_EQ(Text("Play Time/Time Text"), c.shown) << c.seconds;
    }
    gameplay->SetPlayTime(3725);
    EXPECT_EQ(Text("Play Time/Time Text"), "62:05");
    // The clock runs on from the value just set: 60 frames make 3725 into 3726, which is 62:06.
    Seconds(1.0);
    EXPECT_EQ(Text("Play Time/Time Text"), "62:06");
}

TEST_F(PlayHudTest, ThePlayTimeStartsFromTheStoredTotal) {
    // A second play screen made after the store already holds a total shows it at its first frame.
    platform::PlayerPrefs::SetInt("play_time", 3725);
    // Made straight from the template: the screen from SetUp had its first frame before the total
    // was stored and cannot show this.
    GameObject* copy = platform::Instantiate(platform::Resources::LoadTemplate("GUI/PlayGUIVXT"));
    ASSERT_NE(copy, nullptr);
    copy->SetActive(true);
    rt->Step();
    auto* display = copy->GetComponentInChildren<TimeDisplayWAJ>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->timeText->text(), "62:05");
    platform::Destroy(copy);
}

// ---------------------------------------------------------------------------------------------------------
// Jetpack, action groups and the camera hint

TEST_F(PlayHudTest, TheJetpackComesOnlyWithAnEarnedAdAndTheActionButtonsSwitchToFlying) {
    EXPECT_TRUE(Shown("Actions/Normal"));
    EXPECT_FALSE(Shown("Actions/Fly"));
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    ASSERT_TRUE(UITestDriver::Tap("PlayGUIVXT/Jetpack"));
    EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), "get_jetpack_button");
    EndRewardedAd(false);
    EXPECT_FALSE(player->IsFlying());

    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    ASSERT_TRUE(UITestDriver::Tap("PlayGUIVXT/Jetpack"));
    EndRewardedAd(true);
    ASSERT_TRUE(player->IsFlying());
    EXPECT_EQ(player->Graphic()->CurrentVehicle()->ID, "vehicle_jetpack");
    // Checked with no frame between, so the buttons have to switch as soon as the vehicle is put
    // on.
    EXPECT_TRUE(Shown("Actions/Fly"));
    EXPECT_FALSE(Shown("Actions/Normal"));

    player->Graphic()->RemoveVehicle();
    rt->Step();
    EXPECT_TRUE(Shown("Actions/Normal"));
    EXPECT_FALSE(Shown("Actions/Fly"));
}

TEST_F(PlayHudTest, TheCameraHintGoesAtTheFirstDragOrOnceTheCameraCannotBeDragged) {
    struct Case {
        const char* name;
        std::function<void()> hide, undo;
    };
    // Each case starts with the hint put back on show and ends by undoing its own change. A
    // side-view flag left set would hide the hint in the third case before its camera is switched
    // off.
    const std::vector<Case> cases{
        {"first drag", [] { UITouchPanelVXT::OnChangeInput.Invoke(platform::Vector2(4, 0)); }, [] {}},
        {"side-view zone", [this] { player->isInZone2D = true; }, [this] { player->isInZone2D = false; }},
        {"camera off", [this] { cameraController->ActiveCamera(false); },
         [this] { cameraController->ActiveCamera(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UITestDriver::Find("PlayGUIVXT/Camera Hint")->SetActive(true);
        rt->Step();
        EXPECT_TRUE(Shown("Camera Hint"));
        c.hide();
        rt->Step();
        EXPECT_FALSE(Shown("Camera Hint"));
        c.undo();
    }
    // Still true after all the cases, and with it set a drag no longer hides the hint, as the
    // lines below show.
    EXPECT_TRUE(screen->isUseRotateCameraTemp);
    // Later drags leave a shown hint alone.
    UITestDriver::Find("PlayGUIVXT/Camera Hint")->SetActive(true);
    UITouchPanelVXT::OnChangeInput.Invoke(platform::Vector2(4, 0));
    rt->Step();
    EXPECT_TRUE(Shown("Camera Hint"));
}

// ---------------------------------------------------------------------------------------------------------
// Buttons

TEST_F(PlayHudTest, PauseOpensTheSettingsRefreshIsLoggedAndTheShopOpensByName) {
    Spawn<API::RemoteConfig::RemoteConfigManager>("RemoteConfig");
    auto* logger = Spawn<API::LogEvent::AnalyticsLogger>("Analytics");
    // An event logged before the logger is ready might not reach the list read below, so the taps
    // wait for it.
    ASSERT_TRUE(rt->RunUntil([&] { return logger->IsAnalyticsInitialized(); }, 100));

    ASSERT_TRUE(UITestDriver::Tap("PlayGUIVXT/Pause"));
    auto* settings = GUIController::Ins()->GetGUI<SettingGUIVXT>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->gameObject()->activeSelf());
    settings->Close();
    // Lets the settings finish closing, so that they no longer lie over the button tapped next.
    Seconds(0.5);

    ASSERT_TRUE(UITestDriver::Tap("PlayGUIVXT/Refresh"));
    const auto names = analytics->EventNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "click_refresh"), names.end());

    // The skin shop is found by its class name and pauses the game over the play screen.
    platform::LogCapture log;
    ASSERT_TRUE(UITestDriver::Tap("PlayGUIVXT/Shop"));
    // The tap's result only tells that the button was hit; a name that finds no screen would show
    // in the log.
    EXPECT_FALSE(log.Contains("Cant find SkinGUIVXT"));
    // Looked up by class name through the base type, so this test needs no header of the shop.
    auto* shop = GUIController::Ins()->GetGUI<ZOVExtension::GUI::BaseGUI>("", "SkinGUIVXT");
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    shop->Close();
    // The tester panel shows only with the ads manager's developer switch.
    EXPECT_FALSE(Shown("Tester"));
}

// ---------------------------------------------------------------------------------------------------------
// Boss bar

TEST_F(PlayHudTest, TheBossBarIsHiddenUntilAFightAndSlidesTowardsTheHitPointsLeft) {
    auto* bar = screen->gameObject()->GetComponentInChildren<BossHPBarVXT>();
    ASSERT_NE(bar, nullptr);
    // The bar is shown and hidden through this group's alpha, so the checks below read alpha and
    // not the active flag.
    auto* group = bar->GetComponent<platform::CanvasGroup>();
    platform::Image* fill = bar->progressImage.Get();
    ASSERT_TRUE(group && fill);
    // The screen's own show did not show it.
    EXPECT_EQ(group->alpha(), 0.0f);

    bar->Show("Big Guard");
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(bar->nameText->text(), "Big Guard");
    Seconds(0.5);
    EXPECT_EQ(group->alpha(), 1.0f);

    bar->UpdateHP(1, 4);
    float last = fill->fillAmount();
    // 1 of 4 hit points puts the goal at 0.25. The bar must fall in each of the ten frames and
    // stay above that, which rules out both a jump to the goal and an overshoot.
    for (int i = 0; i < 10; ++i) {
        rt->Step();
        EXPECT_LT(fill->fillAmount(), last);
        EXPECT_GT(fill->fillAmount(), 0.25f);
        last = fill->fillAmount();
    }
    Seconds(3.0);
    EXPECT_NEAR(fill->fillAmount(), 0.25f, 0.01f);

    // A boss without hit points: an empty bar, not 0/0.
    bar->UpdateHP(0, 0);
    // A NaN stored as hp would spread into the fill amount with each later frame of the slide, so
    // 0 of 0 has to become 0 at this point.
    EXPECT_EQ(bar->hp, 0.0f);
    Seconds(3.0);
    EXPECT_FALSE(std::isnan(fill->fillAmount()));
    EXPECT_NEAR(fill->fillAmount(), 0.0f, 0.01f);

    // Full again at the next fight's start, hidden at its end.
    bar->Show("Big Guard");
    // The bar stood near 0 after the last update; Show has to set it full at once instead of
    // letting it slide up.
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    bar->Close();
    Seconds(0.5);
    EXPECT_EQ(group->alpha(), 0.0f);
}

}  // namespace
