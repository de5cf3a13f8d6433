#pragma once
// The game as the executable boots it, for tests of the whole game: the publisher tests' scripted services
// and in-memory store (API::testing::PublisherTest), the game's content, a 1280 x 720 screen, a scripted
// input source whose touches reach the UI through the headless pointer bridge, and the first scene loaded
// by the game's own boot (apps/game/Boot.h: the content scenes, the screens, a walkable mesh built on each
// world load, "Main" and the start-up hook). Links every game layer and the game's parts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/game/Boot.h"
#include "characters/player/PlayerVXT.h"
#include "economy/offers/BonusMoneyManager.h"
#include "platform/content/ContentScenes.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenTemplates.h"
#include "platform/ui/UITestDriver.h"
#include "platform/window/UiPointerBridge.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "screens/GameScreens.h"
#include "screens/tutorial/ButtonTutorialVXT.h"
#include "tests/publisher/PublisherFixture.h"

namespace test_support {

class GameTest : public API::testing::PublisherTest {
  protected:
    // The content scenes and the screens are registered from the start, so a test may also load a world
    // scene of the content on its own.
    explicit GameTest(double frame = 0.05) : PublisherTest(frame), frame_(frame) {
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        platform::Screen::SetSize(1280, 720);
        platform::RegisterContentScenes();
        GameScreens::RegisterBuilders();
        auto source = std::make_unique<platform::ScriptedInputSource>();
        input = source.get();
        platform::InputSystem::Get().SetSource(std::move(source));
        rt->AddSystem(std::make_unique<platform::HeadlessPointerBridge>());
        platform::EventSystem::Get();
    }
    ~GameTest() override {
        platform::InputSystem::Get().SetSource(std::make_unique<platform::ScriptedInputSource>());
        platform::ScreenTemplates::Clear();
        platform::Screen::Reset();
    }

    // The game's boot: the first scene with its player (not yet in play). Without keepOffers the offers
    // (the bonus money, the missed worker and the popups' openers) are taken out of the first scene, so a
    // test about something else is not stopped by a popup that pauses the game.
    void BootFirstScene() {
        ASSERT_TRUE(game::Boot(*rt));
        player = platform::FindObjectOfType<PlayerVXT>(true);
        ASSERT_NE(player, nullptr);
        if (!keepOffers)
            if (auto* offers = platform::FindObjectOfType<BonusMoneyManager>(true))
                platform::Destroy(offers->gameObject());
    }
    // Steps the start-up (loading screen, data, the world loaded behind it, the app-open ad's limit) until
    // play has begun in a world.
    void StartPlay(double maxSeconds = 20.0) {
        ASSERT_TRUE(rt->RunUntil([] { return AppManagerVXT::Ins()->IsInitialized(); }, Frames(maxSeconds)));
        ASSERT_NE(WorldLoaderVXT::Ins()->currentWorld(), nullptr);
    }
    // Both: the game booted and in play.
    void StartUp() {
        BootFirstScene();
        if (HasFatalFailure()) return;
        StartPlay();
    }
    // In play in the town as a returning player, who answered the first-time hints (each holds the game
    // until answered) in an earlier run.
    void StartReturning() {
        StartUp();
        if (HasFatalFailure()) return;
        AnswerFirstHints();
    }
    // The first-time click hints at the belt and at the money (each holds the game until answered) marked
    // as answered in an earlier run; before the boot or after it.
    static void AnswerFirstHints() {
        ButtonTutorialVXT::SetDoneFor("buy_worker");
        ButtonTutorialVXT::SetDoneFor("collect_money");
    }
    // In play in the course as a returning player, loaded as the world selection loads it.
    void StartInTheCourse() {
        StartReturning();
        if (HasFatalFailure()) return;
        LoadWorld("world_course");
    }
    // The world `id` loaded as the world selection loads it, then half a second of play.
    void LoadWorld(const std::string& id) {
        WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
        auto world = DataManagerVXT::Ins()->Worlds()->GetData(id);
        ASSERT_NE(world, nullptr) << id;
        loader->LoadWorld(std::dynamic_pointer_cast<WorldDataVXT>(world), nullptr);
        ASSERT_TRUE(rt->RunUntil([loader] { return !loader->IsLoading(); }, Frames(10)));
        ASSERT_EQ(loader->currentWorld()->ID, id);
        rt->Run(Frames(0.5));
    }

    // Puts the player at a spot and lets one frame pass.
    void Park(const platform::Vector3& at) {
        player->SetPosition(at, platform::Quaternion::Identity());
        rt->Step();
    }
    // Frames with the stick held at `move`, then let go for a frame.
    void Walk(const platform::Vector2& move, double seconds) {
        input->Push(platform::InputEvent::Stick(move));
        rt->Run(Frames(seconds));
        input->Push(platform::InputEvent::Stick(platform::Vector2::Zero()));
        rt->Step();
    }

    int Frames(double seconds) const { return static_cast<int>(seconds / frame_ + 0.5); }
    double FrameSeconds() const { return frame_; }

    // Taps a UI node (UITestDriver's path) that asks for a rewarded ad, checks that the ad is shown at the
    // placement, and ends it earned or refused, as the scripted ads service would.
    void TapForRewardedAd(const std::string& path, const std::string& placement, bool earned) {
        ads->FireLoaded(platform::AdFormat::Rewarded);
        rt->Step();
        const int shows = ads->Count("Show", platform::AdFormat::Rewarded);
        ASSERT_TRUE(platform::UITestDriver::Tap(path)) << path;
        ASSERT_EQ(ads->Count("Show", platform::AdFormat::Rewarded), shows + 1) << path;
        EXPECT_EQ(ads->LastShownPlacement(platform::AdFormat::Rewarded), placement);
        EndRewardedAd(earned);
    }

    platform::ScriptedInputSource* input = nullptr;
    PlayerVXT* player = nullptr;
    // Set before the boot to play with the offers of the first scene.
    bool keepOffers = false;

  private:
    double frame_;
};

}  // namespace test_support
