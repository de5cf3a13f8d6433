// The settings popup, the notice toast, the restart confirmation and the world-selection screen, built from
// their content templates as the game builds them, tapped through the event system.

#include <algorithm>
#include <string>
#include <vector>

#include "framework/common/DontDestroyTag.h"
#include "framework/manager/ZOVEManager.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenTemplates.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UITestDriver.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "screens/GameScreens.h"
#include "screens/menus/ModeGUI.h"
#include "screens/menus/NotifyGUIVXT.h"
#include "screens/menus/RestartGameGUIPVXT.h"
#include "screens/menus/SettingGUIVXT.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/animation/GUIAnim.h"
#include "ui_framework/audio/ZOVAudioSettings.h"
#include "ui_framework/gui/BasePopupGUI.h"
#include "ui_framework/gui/GUIController.h"

namespace {

using platform::UITestDriver;
using ZOVExtension::ZOVEManager;
using ZOVExtension::Audio::AudioMixerGroupType;
using ZOVExtension::Audio::ZOVAudioSettings;
using ZOVExtension::GUI::GUIController;

// Runs the pause and notice screens on a fixture with real managers and a runtime that is stepped
// by hand. SetUp registers the templates and a scene, hangs the managers under one persistent root
// and waits for the stored data. A test then opens a screen, mostly through GUIController, taps it
// or calls it, and lets Seconds advance the frames until the show and close animations are over.
// Pauses and Paused give two views of one state: how many pauses are held, and the resulting time
// scale.
class MenuScreensTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    MenuScreensTest() : FrameworkTest(0.05) {}
    void SetUp() override {
        FrameworkTest::SetUp();
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        platform::Screen::SetSize(1280, 720);
        // OpeningCount belongs to the class and not to one popup, so a value left by an earlier
        // test in the same process would carry over; the reset gives each test the same start.
        ZOVExtension::GUI::BasePopupGUI::OpeningCount = 0;
        GameScreens::RegisterBuilders();
        // A stand-in town: the world-selection screen may start a load of it.
        rt.RegisterScene("world_town", [] { platform::GameObject::Create("Town Ground"); });
        auto* root = platform::GameObject::Create("Managers");
        // The tag is on the root before the managers are hung under it. The last test loads a
        // scene and goes on using loader and data afterwards, so they must outlive the change of
        // scene.
        root->AddComponent<ZOVExtension::DontDestroyTag>();
        data = Add<DataManagerVXT>(root);
        loader = Add<WorldLoaderVXT>(root);
        gameplay = Add<GameplayManagerVXT>(root);
        app = Add<AppManagerVXT>(root);
        // The application manager opens no loading screen here: its start is not needed for these screens.
        app->SetEnabled(false);
        // Tests read worlds and settings straight away, so none may start before the data manager
        // is ready. A load that never ends fails here instead of in some later expectation.
        ASSERT_TRUE(rt.RunUntil([this] { return data->IsLoaded(); }, 40));
    }
    void TearDown() override {
        platform::ScreenTemplates::Clear();
        platform::Screen::Reset();
        FrameworkTest::TearDown();
    }
    template <class T>
    T* Add(platform::GameObject* root) {
        auto* go = platform::GameObject::Create(std::string(typeid(T).name()));
        // The parent is set before the component is added, so the manager already sits under the
        // persistent root when it comes into being.
        go->transform()->SetParent(root->transform());
        return go->AddComponent<T>();
    }
    // Turns seconds into whole steps; 0.05 must match the step given to the constructor. Adding
    // 0.5 before the cast rounds to the nearest step, so 0.15 s gives 3 steps even if the division
    // yields slightly less than 3.
    void Seconds(double s) { rt.Run(static_cast<int>(s / 0.05 + 0.5)); }
    int Pauses() const { return ZOVEManager::Ins()->numPaused; }
    bool Paused() const { return platform::Time::timeScale() == 0.0f; }
    platform::Slider* SliderAt(const char* path) {
        auto* go = UITestDriver::Find(path);
        return go ? go->GetComponent<platform::Slider>() : nullptr;
    }

    DataManagerVXT* data = nullptr;
    WorldLoaderVXT* loader = nullptr;
    GameplayManagerVXT* gameplay = nullptr;
    AppManagerVXT* app = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// Settings

TEST_F(MenuScreensTest, SettingsShowTheStoredValuesAtEveryOpeningAndStoreChangesAtOnce) {
    // The stored 0.8 and 0.3 both differ from the 0.5 seen after the wipe below, so a slider
    // showing its default cannot pass. They are stored before the subscription, which keeps the
    // seeding itself out of fovEvents.
    data->SetFOVSeting(0.8f);
    data->SetSensitiveSeting(0.3f);
    ZOVAudioSettings::SetOn(AudioMixerGroupType::BgMusic, false);
    std::vector<float> fovEvents;
    auto token = DataManagerVXT::OnChangeFOV.Subscribe([&](float v) { fovEvents.push_back(v); });

    auto* settings = GUIController::Ins()->Open<SettingGUIVXT>();
    ASSERT_NE(settings, nullptr);
    rt.Step();
    const char* fovPath = "SettingGUIVXT/Panel/Sliders/Field Of View/Slider";
    const char* sensitivityPath = "SettingGUIVXT/Panel/Sliders/Sensitivity/Slider";
    ASSERT_TRUE(SliderAt(fovPath) && SliderAt(sensitivityPath));
    EXPECT_FLOAT_EQ(SliderAt(fovPath)->value(), 0.8f);
    EXPECT_FLOAT_EQ(SliderAt(sensitivityPath)->value(), 0.3f);
    EXPECT_TRUE(fovEvents.empty()) << "showing a stored value raises nothing";
    EXPECT_EQ(UITestDriver::TextOf("SettingGUIVXT/Panel/Music/Title"), "Music: off");
    EXPECT_EQ(UITestDriver::TextOf("SettingGUIVXT/Panel/Sound/Title"), "Sound: on");

    // Moving a slider stores at once and tells the camera.
    SliderAt(fovPath)->SetValue(0.25f);
    // The fallback of -1 makes a missing key fail the comparison. The read follows the slider
    // change with no frame and no close between, which is what shows that the value is stored at
    // once.
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("fov_seting", -1.0f), 0.25f);
    EXPECT_EQ(fovEvents, std::vector<float>{0.25f});
    ASSERT_TRUE(UITestDriver::Tap("SettingGUIVXT/Panel/Music"));
    EXPECT_TRUE(ZOVAudioSettings::IsOn(AudioMixerGroupType::BgMusic));

    // Values changed behind the closed popup (a restart wipes them) show at the next opening.
    settings->Close();
    Seconds(0.5);
    platform::PlayerPrefs::DeleteAll();
    settings->Open();
    rt.Step();
    // With the keys gone both values read as 0.5. The sliders last stood at 0.25 and 0.3, so a
    // popup that filled them only at its first opening would fail here.
    EXPECT_FLOAT_EQ(SliderAt(fovPath)->value(), 0.5f);
    EXPECT_FLOAT_EQ(SliderAt(sensitivityPath)->value(), 0.5f);
    EXPECT_EQ(UITestDriver::TextOf("SettingGUIVXT/Panel/Music/Title"), "Music: on");
}

TEST_F(MenuScreensTest, SettingsTakeOnePausePerOpeningAndGiveItBackWhicheverWayTheyClose) {
    // GetGUI hands over the popup without opening it, so the first pass can count the pauses
    // before any opening.
    auto* settings = GUIController::Ins()->GetGUI<SettingGUIVXT>();
    ASSERT_NE(settings, nullptr);
    struct Path {
        const char* name;
        void (*close)(SettingGUIVXT&);
    };
    const std::vector<Path> paths{
        {"close button", [](SettingGUIVXT&) { EXPECT_TRUE(UITestDriver::Tap("SettingGUIVXT/Panel/Close")); }},
        {"Close twice",
         [](SettingGUIVXT& s) {
             // The second call comes in the same frame as the first, with the close animation
             // still ahead; together they may give back one pause, not two.
             s.Close();
             s.Close();
         }},
        {"every screen hidden", [](SettingGUIVXT&) { GUIController::Ins()->HideAllGUI(); }},
        {"home button", [](SettingGUIVXT&) { EXPECT_TRUE(UITestDriver::Tap("SettingGUIVXT/Panel/Home")); }},
        {"worlds button",
         [](SettingGUIVXT&) { EXPECT_TRUE(UITestDriver::Tap("SettingGUIVXT/Panel/Worlds")); }},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        const int before = Pauses();
        settings->Open();
        settings->Open();  // opened again while open: still one pause
        Seconds(0.5);
        EXPECT_EQ(Pauses(), before + 1);
        EXPECT_TRUE(Paused());
        p.close(*settings);
        Seconds(0.5);
        if (auto* restart = GUIController::Ins()->GetGUI<RestartGameGUIPVXT>();
            restart && restart->gameObject()->activeSelf()) {
            // The home button leads to the restart confirmation, a pause screen of its own.
            EXPECT_EQ(Pauses(), before + 1);
            // One pause is still held here: the settings gave theirs back and the confirmation
            // took its own. It has to be closed too, or this pass would end at before + 1.
            restart->Close();
            Seconds(0.5);
        }
        // Only the worlds button may lead here; any other closing that opens the world selection
        // fails on the name.
        if (auto* mode = GUIController::Ins()->GetGUI<ModeGUI>(); mode && mode->gameObject()->activeSelf()) {
            // The worlds button leads to the world selection, a pause screen of its own.
            EXPECT_EQ(std::string(p.name), "worlds button");
            EXPECT_EQ(Pauses(), before + 1);
            mode->Close();
            Seconds(0.5);
        }
        EXPECT_EQ(Pauses(), before);
        EXPECT_FALSE(Paused());
    }
}

// Two screens hold a pause each. Closing the settings gives back one, so the time scale has to
// stay 0 until the world selection returns the other.
TEST_F(MenuScreensTest, ClosingTheSettingsOverAnotherPauseScreenLeavesTheGamePaused) {
    auto* mode = GUIController::Ins()->Open<ModeGUI>();
    auto* settings = GUIController::Ins()->Open<SettingGUIVXT>();
    ASSERT_TRUE(mode && settings);
    Seconds(0.5);
    settings->Close();
    Seconds(0.5);
    EXPECT_TRUE(Paused());
    mode->Close();
    Seconds(0.5);
    EXPECT_FALSE(Paused());
}

TEST_F(MenuScreensTest, TheRestartButtonClosesTheConfirmationAndRestartsTheGame) {
    int restarts = 0;
    auto token = GameplayManagerVXT::OnRestart.Subscribe([&] { ++restarts; });
    auto* restart = GUIController::Ins()->Open<RestartGameGUIPVXT>();
    ASSERT_NE(restart, nullptr);
    Seconds(0.5);
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(UITestDriver::Tap("RestartGameGUIPVXT/Panel/Restart"));
    // Counted before any frame runs, so the event has to be raised within the tap; the
    // confirmation itself is checked only after the half second below.
    EXPECT_EQ(restarts, 1);
    Seconds(0.5);
    EXPECT_FALSE(restart->gameObject()->activeSelf());
    EXPECT_FALSE(Paused());
}

// ---------------------------------------------------------------------------------------------------------
// Notices

TEST_F(MenuScreensTest, ASecondNoticeReplacesTheFirstAndStaysAFullPeriod) {
    app->ShowNotify("Full Slot");
    auto* notice = GUIController::Ins()->GetGUI<NotifyGUIVXT>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(UITestDriver::TextOf("NotifyGUIVXT/Toast/Text"), "Full Slot");
    Seconds(1.0);
    app->ShowNotify("Not Enough Money");
    EXPECT_EQ(UITestDriver::TextOf("NotifyGUIVXT/Toast/Text"), "Not Enough Money");
    // The first notice's period would have ended here.
    Seconds(1.0);
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    // The second's ends timeClose after its show animation (0.15 s), then the toast fades out.
    Seconds(notice->timeClose + 0.15 - 1.0 + 0.5);
    // One second of the second notice had already run, so the wait covers the rest plus 0.5 s for
    // the fade. With a timeClose of 2 that is 2 + 0.15 - 1 + 0.5 = 1.65 s, or 33 steps.
    EXPECT_FALSE(notice->gameObject()->activeSelf());
}

TEST_F(MenuScreensTest, ANoticeWhoseShowEndsAtOnceStillClosesAfterItsPeriod) {
    auto* notice = GUIController::Ins()->GetGUI<NotifyGUIVXT>();
    ASSERT_NE(notice, nullptr);
    // With the animation skipped the show finishes inside the open call, so the close timer is
    // made before that call returns. The rest of the opening must not cancel it, or the toast
    // would stay.
    notice->GetComponent<ZOVExtension::Animation::GUIAnim>()->skipOpenAnim = true;
    app->ShowNotify("Full Slot");
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    Seconds(notice->timeClose + 0.5);
    EXPECT_FALSE(notice->gameObject()->activeSelf()) << "the close timer made inside the open is kept";
}

// ---------------------------------------------------------------------------------------------------------
// World selection

TEST_F(MenuScreensTest, AComingSoonWorldShowsItsNoticeOnlyAndTheScreenStaysOpen) {
    auto* mode = GUIController::Ins()->Open<ModeGUI>();
    ASSERT_NE(mode, nullptr);
    rt.Step();
    const auto& rows = mode->itemList.Get()->UsingItems();
    ASSERT_EQ(rows.size(), data->Worlds()->Datas.size());
    ModeItem* harbour = nullptr;
    for (const auto& row : rows)
        if (row.Get()->HoldingData()->CommingSoon) harbour = row.Get();
    ASSERT_NE(harbour, nullptr);
    EXPECT_TRUE(harbour->lockGroup.Get()->activeSelf());
    EXPECT_FALSE(harbour->tagImage.Get()->gameObject()->activeSelf());
    EXPECT_EQ(harbour->nameText.Get()->text(), harbour->HoldingData()->Description);

    const std::string selected = data->Worlds()->SelectedWorldID();
    harbour->button.Get()->onClick.Invoke();
    EXPECT_EQ(UITestDriver::TextOf("NotifyGUIVXT/Toast/Text"), "Comming Soon!");
    EXPECT_EQ(data->Worlds()->SelectedWorldID(), selected);
    // An equal id alone would not prove this, because SelectedWorldID can answer without a stored
    // key. The missing key shows that the press wrote nothing.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("selected_world_id")) << "nothing stored";
    EXPECT_FALSE(loader->IsLoading());
    Seconds(0.5);
    EXPECT_TRUE(mode->gameObject()->activeSelf());
}

TEST_F(MenuScreensTest, ChoosingAWorldStoresItAndClosesLoadingItOnlyWhenItIsNotTheCurrentOne) {
    auto* mode = GUIController::Ins()->Open<ModeGUI>();
    ASSERT_NE(mode, nullptr);
    EXPECT_FALSE(mode->closeButton.Get()->activeSelf()) << "the first opening must choose";
    rt.Step();
    ModeItem* town = mode->itemList.Get()->UsingItems().front().Get();
    ASSERT_FALSE(town->HoldingData()->CommingSoon);

    // Not the current world yet (nothing loaded): it loads.
    town->button.Get()->onClick.Invoke();
    EXPECT_TRUE(loader->IsLoading());
    EXPECT_EQ(platform::PlayerPrefs::GetString("selected_world_id"), town->HoldingData()->ID);
    Seconds(0.5);
    EXPECT_FALSE(mode->gameObject()->activeSelf());
    // The load must end first, as only then is the town the current world that the second half
    // needs.
    ASSERT_TRUE(rt.RunUntil([this] { return !loader->IsLoading(); }, 100));

    // Now current: stored and closed, no load.
    mode->Open();
    EXPECT_TRUE(mode->closeButton.Get()->activeSelf()) << "later openings may be dismissed";
    rt.Step();
    // Without this the id stored by the first choice would still be there, and the check below
    // would pass even if the second choice stored nothing.
    platform::PlayerPrefs::DeleteKey("selected_world_id");
    mode->itemList.Get()->UsingItems().front().Get()->button.Get()->onClick.Invoke();
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(platform::PlayerPrefs::GetString("selected_world_id"), town->HoldingData()->ID);
    Seconds(0.5);
    EXPECT_FALSE(mode->gameObject()->activeSelf());
    EXPECT_FALSE(Paused());
}

}  // namespace
