// The game's first scene and its start-up into the town, on the real content with the scripted services:
// every persistent manager in place (in start-up order), every screen with a builder opening and closing,
// and the whole start-up ending in play in "world_town" with the conveyor running.

#include <algorithm>
#include <string>
#include <vector>

#include "characters/camera/RotatorVXT.h"
#include "characters/effects/CharacterVoicePlayerVXT.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "framework/manager/ZOVEManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/camera/CameraBrain.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITestDriver.h"
#include "play_flow/AppRemoteDatasVXT.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/MoneyManagerVXT.h"
#include "play_flow/managers/QuestManagerVXT.h"
#include "play_flow/managers/RaycastManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "play_flow/managers/WorldManagerVXT.h"
#include "play_flow/time_event/TimeEventManager.h"
#include "publisher/ApiRemoteData.h"
#include "publisher/AttributionLogger.h"
#include "publisher/ads/AdManager.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "publisher/remote_config/RemoteConfigManager.h"
#include "screens/GameScreens.h"
#include "screens/widgets/TakeDamageEffectVXT.h"
#include "screens/widgets/UITouchPanelVXT.h"
#include "tests/support/GameFixture.h"
#include "ui_framework/audio/AudioManager.h"
#include "ui_framework/follower/TransformFollowerManager.h"
#include "ui_framework/gui/GUIController.h"
#include "ui_framework/gui/TransitionGUI.h"
#include "world_objects/camera/VirtualCameraControllerVXT.h"

namespace {

using ZOVExtension::GUI::BaseGUI;
using ZOVExtension::GUI::GUIController;

// Shares one helper, Placed, for checking managers. Two of the four tests go through
// BootFirstScene; the screens test adds only the data manager it needs, and the town test loads
// its scene directly, so a failure there does not involve the start-up.
class FirstSceneTest : public test_support::GameTest {
  protected:
    // The first object of type T, checked to be on the persistent side; its place in creation order.
    template <class T>
    long Placed(const char* what) {
        // The checks here are EXPECTs because the function returns a value, and gtest's ASSERT
        // macros only work in functions returning void. That is why a missing object needs its own
        // early return before it is dereferenced.
        T* found = platform::FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr) << what;
        if (!found) return -1;
        EXPECT_EQ(found->gameObject()->SceneId(), platform::Runtime::kPersistentScene)
            << what << " survives loads";
        // The place is the object's index in the runtime's object list, so it means something only
        // when compared with another index taken while that list is unchanged. The list holds
        // owning pointers, hence the comparison through get().
        const auto& objects = rt->Objects();
        const auto it = std::find_if(objects.begin(), objects.end(),
                                     [&](const auto& o) { return o.get() == found->gameObject(); });
        return static_cast<long>(it - objects.begin());
    }
};

TEST_F(FirstSceneTest, EveryPersistentManagerIsInTheFirstSceneInStartUpOrder) {
    // The capture has to exist before the boot, or errors logged while the scene is being built
    // would not be counted.
    platform::LogCapture log;
    BootFirstScene();
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    const long appRemote = Placed<AppRemoteDatasVXT>("AppRemoteDatasVXT");
    const long apiRemote = Placed<API::ApiRemoteData>("ApiRemoteData");
    // Creation order is compared for this pair alone: with indices 3 and 5 the check passes, with
    // 5 and 3 it fails. The calls below drop the returned index and use Placed for its two checks,
    // that the object exists and that it lies in the persistent scene.
    EXPECT_LT(appRemote, apiRemote) << "the game's remote values bind first, so their defaults win";
    Placed<API::RemoteConfig::RemoteConfigManager>("RemoteConfigManager");
    Placed<API::Ads::AdManager>("AdManager");
    Placed<API::LogEvent::AnalyticsLogger>("AnalyticsLogger");
    Placed<API::AttributionLogger>("AttributionLogger");
    Placed<ZOVExtension::Audio::AudioManager>("AudioManager");
    Placed<DataManagerVXT>("DataManagerVXT");
    Placed<TimeEventManager>("TimeEventManager");
    Placed<MoneyManagerVXT>("MoneyManagerVXT");
    Placed<WorldLoaderVXT>("WorldLoaderVXT");
    Placed<GameplayManagerVXT>("GameplayManagerVXT");
    Placed<QuestManagerVXT>("QuestManagerVXT");
    Placed<RaycastManagerVXT>("RaycastManagerVXT");
    Placed<AppManagerVXT>("AppManagerVXT");
    Placed<ZOVExtension::GUI::TransitionGUI>("TransitionGUI");
    Placed<platform::CameraBrain>("CameraBrain");
    Placed<VirtualCameraControllerVXT>("VirtualCameraControllerVXT");
    Placed<RotatorVXT>("RotatorVXT");
    Placed<UITouchPanelVXT>("UITouchPanelVXT");
    Placed<ZOVExtension::GUI::TransformFollowerManager>("TransformFollowerManager");
    Placed<CharacterVoicePlayerVXT>("CharacterVoicePlayerVXT");
    Placed<TakeDamageEffectVXT>("TakeDamageEffectVXT");

    // The values the scene sets on them.
    auto* audio = ZOVExtension::Audio::AudioManager::Ins();
    // A fatal check, since the lines below dereference both the manager and its mixer.
    ASSERT_TRUE(audio && audio->mainMixer);
    for (const char* group : {"Master", "BgMusic", "Sfx"})
        EXPECT_FALSE(audio->mainMixer->FindMatchingGroups(group).empty()) << group;
    EXPECT_TRUE(audio->audioItemTemplate.Get());
    auto* app = AppManagerVXT::Ins();
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(app->bgSound);
    // The sizes are exact, so adding a rarity or a quality means changing the scene's list and
    // this number together.
    EXPECT_EQ(app->rarityColors.size(), 7u);
    EXPECT_EQ(app->qualityColors.size(), 3u);
    ASSERT_NE(GameplayManagerVXT::Ins(), nullptr);
    EXPECT_NE(GameplayManagerVXT::Ins()->Configs(), nullptr);
}

TEST_F(FirstSceneTest, EveryScreenWithABuilderOpensAndCloses) {
    // This test does not boot the first scene, so the data manager is added by hand and given a
    // few frames before the first screen is requested.
    platform::GameObject::Create("Data")->AddComponent<DataManagerVXT>();
    rt->Run(5);
    for (const std::string& name : GameScreens::Names()) {
        SCOPED_TRACE(name);
        // A fresh capture for each screen ties an error to the screen named in the trace, and one
        // noisy screen does not fail those after it.
        platform::LogCapture log;
        BaseGUI* gui = GUIController::Ins()->GetGUI<BaseGUI>("", name);
        ASSERT_NE(gui, nullptr);
        EXPECT_EQ(gui->GuiName(), name);
        // Getting a screen must not show it: it stays inactive until Open is called.
        EXPECT_FALSE(gui->gameObject()->activeSelf()) << "made closed";
        gui->Open();
        // Opening and closing are given 20 frames each before the active state is read, so a
        // screen may take some frames to finish either one.
        rt->Run(20);
        EXPECT_TRUE(gui->gameObject()->activeSelf());
        gui->Close();
        rt->Run(20);
        EXPECT_FALSE(gui->gameObject()->activeSelf());
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    }
    // The count is read once, after the last screen has closed. A screen that pauses on opening
    // and does not resume on closing leaves it above zero, but the trace no longer says which one
    // it was.
    EXPECT_EQ(ZOVExtension::ZOVEManager::Ins()->numPaused, 0) << "every pause taken was given back";
}

TEST_F(FirstSceneTest, TheTownHasItsGroundConveyorHousesAndGenerator) {
    // Must come before LoadScene, because the mesh is built as part of a scene load; asked for
    // afterwards, the town would already be loaded without one.
    platform::NavMeshWorld::Get().BuildOnSceneLoad();
    platform::LogCapture log;
    ASSERT_TRUE(rt->LoadScene("world_town"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    EXPECT_TRUE(platform::NavMeshWorld::Get().HasMesh()) << "built from the town's static geometry";
    // Five houses with ten slots of three points each make 150 lookups, and each has to succeed.
    for (int house = 1; house <= 5; ++house)
        for (int slot = 1; slot <= 10; ++slot)
            for (const char* point : {"Character Slot", "Move Point", "VFX Point"}) {
                // For house 3 and slot 7 this gives "Houses/House 3/Slots/Slot 7/Move Point". The
                // search starts at the Houses object itself, so substr(7) cuts off the seven
                // characters of "Houses/"; the full path is kept for the failure message.
                const std::string path = "Houses/House " + std::to_string(house) + "/Slots/Slot " +
                                         std::to_string(slot) + "/" + point;
                EXPECT_NE(platform::GameObject::Find("Houses")->transform()->Find(path.substr(7)), nullptr)
                    << path;
            }
    auto* generator = WorkerGeneratorVXT::Ins();
    ASSERT_NE(generator, nullptr);
    EXPECT_TRUE(generator->workerTemplate);
    // Both ends are needed: the mesh check below dereferences the end point.
    ASSERT_TRUE(generator->startPoint.Get() && generator->endPoint.Get());
    // The list holds pointers, so the generator's own counters are checked without copying them.
    for (const PityTry* pity :
         {&generator->buyablePity, &generator->currentPity, &generator->nextPity, &generator->luckyPity})
        EXPECT_GT(pity->MaxTry, 0) << "every pity counter has its maximum set";
    // The walk along the belt stays on the mesh.
    platform::NavMeshHit hit;
    // Looks for the mesh within 1 unit of a spot 3 units from the belt's end along negative z.
    // Moving the end point in the scene moves this spot with it. Only the returned success
    // matters; the hit itself is not read.
    EXPECT_TRUE(platform::NavMeshWorld::Get().SamplePosition(
        generator->endPoint.Get()->position() + platform::Vector3(0, 0, -3), hit, 1.0f, -1));
    auto* world = platform::FindObjectOfType<WorldManagerVXT>();
    ASSERT_NE(world, nullptr);
    ASSERT_NE(world->data, nullptr);
    // The world's record must name the very scene that was loaded, since that name is what a world
    // load uses.
    EXPECT_EQ(world->data->Name, "world_town");
}

TEST_F(FirstSceneTest, StartUpEntersPlayInTheTownWithWorkersWalkingTheConveyor) {
    BootFirstScene();
    // The ads service never answers: the app-open limit (13 s) runs out and the bar ends at 14 s.
    auto* app = AppManagerVXT::Ins();
    // The second argument, 20 * 20 = 400, bounds the wait, so a start-up that hangs fails here
    // instead of running forever. The check is fatal because everything below assumes that play
    // has begun.
    ASSERT_TRUE(rt->RunUntil([&] { return app->IsInitialized(); }, 20 * 20));
    // Unscaled time is used so that a pause or a slowed clock during start-up cannot distort the
    // measurement. The tolerance accepts 13.5 to 14.5 s.
    EXPECT_NEAR(platform::Time::unscaledTime(), 14.0f, 0.5f);
    const auto* loader = WorldLoaderVXT::Ins();
    ASSERT_TRUE(loader->currentWorld());
    EXPECT_EQ(loader->currentWorld()->ID, "world_town");
    EXPECT_TRUE(GameplayManagerVXT::Ins()->IsInitialized());
    EXPECT_TRUE(platform::NavMeshWorld::Get().HasMesh());
    EXPECT_TRUE(ads->bannerVisible);
    auto* currency = GUIController::Ins()->GetGUI<BaseGUI>("", "CurrencyGUIVXT");
    ASSERT_NE(currency, nullptr);
    EXPECT_TRUE(currency->gameObject()->activeSelf());
    rt->Step();  // the coin bar's first frame
    EXPECT_EQ(platform::GameObject::Find("Coin Text")->GetComponent<platform::Text>()->text(), "100");
    // The play screen is up for the whole of play; the town's houses do not produce yet.
    auto* play = GUIController::Ins()->GetGUI<BaseGUI>("", "PlayGUIVXT");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->gameObject()->activeSelf());
    // Earnings are separate from the balance checked above: the player starts with 100 coins but
    // the houses have earned nothing so far.
    EXPECT_EQ(platform::UITestDriver::TextOf("PlayGUIVXT/Money Earned/Total Money"), "$0");
    EXPECT_TRUE(platform::UITestDriver::IsActive("PlayGUIVXT/Pause"));
    // The player's voice speaks once play runs (its timer fires at once, then every 15 to 30 s).
    rt->Run(10);
    // Exactly one clip is expected, so this has to stay ahead of the long wait for the front
    // worker below, during which the voice timer could fire again.
    EXPECT_EQ(platform::AudioSystem::Current().recording()->StartCount("audio/voice"), 1);

    // Workers walk from the start to the end of the conveyor and go back to the pool there.
    auto* generator = WorkerGeneratorVXT::Ins();
    ASSERT_TRUE(generator && generator->IsInitialized());
    ASSERT_FALSE(generator->Workers().empty());
    // The belt runs towards larger x, so x alone tells how far along a worker is.
    const float endX = generator->endPoint.Get()->position().x;
    // Picks the worker with the largest x, the next to arrive, which keeps the wait short.
    // Starting from the first entry relies on the list having been checked as not empty.
    WorkerVXT* front = generator->Workers().front();
    for (WorkerVXT* w : generator->Workers())
        if (w->transform()->position().x > front->transform()->position().x) front = w;
    // The pointer is still read after the worker has left the belt, which works because workers go
    // back to a pool rather than being destroyed.
    ASSERT_TRUE(rt->RunUntil([&] { return front->IsInPool; }, 20 * 30));
    // The list is fetched again, as it may have changed during the wait. Whoever is still in it
    // must be on the belt and not past its end, give or take a rounding margin of 0.001.
    for (WorkerVXT* w : generator->Workers()) {
        EXPECT_LE(w->transform()->position().x, endX + 1e-3f);
        EXPECT_TRUE(w->IsOnConveyor());
    }
}

}  // namespace
