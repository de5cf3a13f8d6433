// The canvas helpers, the offline banner, the press-scale buttons and the world pages as the game places
// them: in the first scene and on every screen made from its template, on the real content.

#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITestDriver.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "screens/GameScreens.h"
#include "screens/menus/ModeGUI.h"
#include "screens/menus/SettingGUIVXT.h"
#include "tests/support/GameFixture.h"
#include "ui_framework/audio/AudioManager.h"
#include "ui_framework/canvas/AutoMatchCanvas.h"
#include "ui_framework/canvas/FpsLogger.h"
#include "ui_framework/canvas/NoInternetGUI.h"
#include "ui_framework/canvas/UpdateCanvasSafeSize.h"
#include "ui_framework/gui/GUIController.h"
#include "ui_framework/scroll/ScrollSnapRect.h"
#include "ui_framework/widgets/ButtonScale.h"

namespace {

using ZOVExtension::GUI::BaseGUI;
using ZOVExtension::GUI::GUIController;

// Checks the shared canvas parts where the game really uses them, on three kinds of ground. One
// test boots the first scene, one plays on from the main scene, and two load no scene and create
// the data manager themselves before asking the GUI controller for screens. The fixture steps at
// 60 frames a second, so the frame counts given to Run are sixtieths of a second. Taps go through
// the UI driver by path, and their results are read back from the widgets, the audio recording or
// the page label.
class CanvasKitInTheGameTest : public test_support::GameTest {
  protected:
    CanvasKitInTheGameTest() : GameTest(1.0 / 60.0) {}
    static platform::GameObject* Root(const char* name) { return platform::GameObject::Find(name); }
};

TEST_F(CanvasKitInTheGameTest, TheFirstSceneCarriesTheHelpersAndAQuietProbe) {
    // Made before the boot, so errors logged while the scene loads count in the check at the end.
    platform::LogCapture log;
    BootFirstScene();
    for (const char* canvas : {"HUD", "No Internet"}) {
        SCOPED_TRACE(canvas);
        ASSERT_NE(Root(canvas), nullptr);
        EXPECT_NE(Root(canvas)->GetComponent<ZOVExtension::GUI::AutoMatchCanvas>(), nullptr);
    }
    EXPECT_EQ(platform::FindObjectsOfType<ZOVExtension::GUI::UpdateCanvasSafeSize>(true).size(), 2u)
        << "the HUD's on-screen controls and the banner";
    auto* counter = platform::FindObjectOfType<ZOVExtension::GUI::FpsLogger>(true);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->gameObject()->transform()->root()->gameObject(), Root("HUD"));
    auto* probe = platform::FindObjectOfType<NoInternetGUI>(true);
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->url.empty()) << "settings without a page: no probe";

    // Long enough for a counter or a probe that is wrongly switched on to show itself.
    RunSeconds(8.0);
    EXPECT_EQ(counter->fpsText.Get()->text(), "") << "off unless the run asks for it";
    EXPECT_FALSE(probe->popup.Get()->activeSelf());
    EXPECT_EQ(platform::Http::Pending(), 0u) << "nothing left the machine";
    // Switched on only now, after the default has been seen to leave the text empty. With steps of
    // 1/60 s the counter must then read exactly 60.
    counter->showFps = true;
    RunSeconds(2.5);
    EXPECT_EQ(counter->fpsText.Get()->text(), "FPS: 60");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

TEST_F(CanvasKitInTheGameTest, EveryScreenMatchesItsCanvasAndPressScalesItsButtons) {
    platform::GameObject::Create("Data")->AddComponent<DataManagerVXT>();
    rt->Run(5);
    int buttons = 0;
    for (const std::string& name : GameScreens::Names()) {
        SCOPED_TRACE(name);
        // Every screen is fetched by its name as the common base type, so a new entry in the list
        // of names is covered without a change here.
        BaseGUI* gui = GUIController::Ins()->GetGUI<BaseGUI>("", name);
        ASSERT_NE(gui, nullptr);
        EXPECT_NE(gui->GetComponent<ZOVExtension::GUI::AutoMatchCanvas>(), nullptr);
        for (platform::Button* button : gui->gameObject()->GetComponentsInChildren<platform::Button>(true)) {
            // The cast succeeds only if the button itself is a ButtonScale or derived from it; a
            // plain button with some other scaling part beside it fails.
            EXPECT_NE(dynamic_cast<ZOVExtension::GUI::ButtonScale*>(button), nullptr)
                << button->gameObject()->name();
            ++buttons;
        }
    }
    // Guards the loop above, which would also pass if the screens had no buttons at all.
    EXPECT_GE(buttons, 20) << "the play screen's and the popups'";
}

TEST_F(CanvasKitInTheGameTest, AClickOnAPopupButtonSoundsOnce) {
    // The wait that follows is capped at 60 * 20 = 1200 frames, which is 20 s at this fixture's
    // step.
    ASSERT_TRUE(rt->LoadScene("Main"));
    // Past the loading screen, into play.
    ASSERT_TRUE(
        rt->RunUntil([] { return AppManagerVXT::Ins() && AppManagerVXT::Ins()->IsInitialized(); }, 60 * 20));
    auto* settings = GUIController::Ins()->GetGUI<SettingGUIVXT>();
    ASSERT_NE(settings, nullptr);
    settings->Open();
    // Half a second for the popup to open before its button is tapped.
    rt->Run(30);
    auto* recording = platform::AudioSystem::Current().recording();
    ASSERT_NE(recording, nullptr);
    auto* audio = ZOVExtension::Audio::AudioManager::Ins();
    ASSERT_TRUE(audio && audio->buttonClickAudio);
    const std::string click = audio->buttonClickAudio->name();
    // Earlier clicks may already be in the recording, so the tap is measured against this count.
    // Exactly one more is expected, which also catches a sound played twice.
    const int before = recording->StartCount(click);
    ASSERT_TRUE(platform::UITestDriver::Tap("SettingGUIVXT/Panel/Vibration"));
    rt->Step();
    EXPECT_EQ(recording->StartCount(click), before + 1);
}

TEST_F(CanvasKitInTheGameTest, TheWorldSelectionShowsAPagePerWorld) {
    platform::GameObject::Create("Data")->AddComponent<DataManagerVXT>();
    rt->Run(5);
    const DataManagerVXT* data = DataManagerVXT::Ins();
    ASSERT_TRUE(data && data->Worlds());
    const int worlds = static_cast<int>(data->Worlds()->Datas.size());
    // With a single world there would be no page to move to.
    ASSERT_GE(worlds, 2);
    auto* mode = GUIController::Ins()->GetGUI<ModeGUI>();
    ASSERT_NE(mode, nullptr);
    mode->Open();
    rt->Run(30);
    ZOVExtension::GUI::ScrollSnapRect* pager = mode->pager.Get();
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->PageCount(), worlds);
    // The label counts from one and CurrentPage from zero: with three worlds it starts at "1/3",
    // and one tap on Next gives page 1 and "2/3".
    const std::string all = "/" + std::to_string(worlds);
    EXPECT_EQ(platform::UITestDriver::TextOf("ModeGUI/Panel/Page Count"), "1" + all);
    // Paused behind the screen, the pages still glide: the pager runs on real time.
    for (int page = 1; page < worlds; ++page) {
        ASSERT_TRUE(platform::UITestDriver::Tap("ModeGUI/Panel/Next"));
        // One second for the glide to finish, so that the page is at rest when IsSnapping is read.
        rt->Run(60);
        EXPECT_EQ(pager->CurrentPage(), page);
        EXPECT_FALSE(pager->IsSnapping());
        EXPECT_EQ(platform::UITestDriver::TextOf("ModeGUI/Panel/Page Count"), std::to_string(page + 1) + all);
    }
    // The loop has ended on the last page, where there is nothing further to go to.
    EXPECT_FALSE(
        platform::UITestDriver::Find("ModeGUI/Panel/Next")->GetComponent<platform::Button>()->interactable);
    ASSERT_TRUE(platform::UITestDriver::Tap("ModeGUI/Panel/Previous"));
    rt->Run(60);
    // One back from the last page, worlds - 1: with three worlds that is page 1.
    EXPECT_EQ(pager->CurrentPage(), worlds - 2);
}

}  // namespace
