/*
 * Opens and closes small test screens, mostly through GUIController, and checks what a caller can
 * observe: active state, callbacks, input blocking, the held pause and the popup count. The
 * fixture registers template builders by path, and the controller makes a screen from its builder
 * when a test asks for that type. Frames pass when a test calls Seconds, so a check placed right
 * after Open or Close sees what happened inside that call, and a check after a wait sees the end
 * of the animation. Time scale, the pause count and BasePopupGUI::OpeningCount are shared by the
 * popups, which is why several tests check more than one of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/manager/ZOVEManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UITestDriver.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/animation/GraphicFade.h"
#include "ui_framework/animation/GraphicMove.h"
#include "ui_framework/animation/GraphicScale.h"
#include "ui_framework/gui/BasePauseGUI.h"
#include "ui_framework/gui/GUIController.h"

namespace ZOVExtension::testing {
namespace {

using namespace ZOVExtension::GUI;
using namespace ZOVExtension::Animation;
using platform::Time;
using platform::UIFactory;

class PausePopup : public BasePauseGUI {
  public:
    // Matches the last part of the "GUI/PausePopup" path registered in SetUp, and is also the name
    // the tests expect on the created object, so change them together.
    static constexpr std::string_view ClassName = "PausePopup";
    int opened = 0;
    void OnOpened() override { ++opened; }
};
// A second pause screen with its own name, so that two separate instances can hold time stopped at
// once.
class OtherPausePopup : public BasePauseGUI {
  public:
    static constexpr std::string_view ClassName = "OtherPausePopup";
};
class Hud : public BaseGUI {
  public:
    static constexpr std::string_view ClassName = "Hud";
    int opened = 0;
    int closed = 0;
    void OnOpened() override { ++opened; }
    // Forwards to the base version before counting, so the normal closing work still runs and the
    // counter only adds to it.
    void OnClosed() override {
        BaseGUI::OnClosed();
        ++closed;
    }
};
// Has no entry among the templates registered in SetUp, so a lookup for it must fail.
class Missing : public BaseGUI {
  public:
    static constexpr std::string_view ClassName = "Missing";
};

// A screen root: canvas, screen class, animator and canvas group; one fade part of 0.5 s.
template <class T>
platform::GameObject* BuildScreen(std::string name, bool active, bool withClose = false) {
    platform::GameObject* root = UIFactory::CreateCanvas(std::move(name));
    root->AddComponent<platform::CanvasGroup>();
    root->AddComponent<GUIAnim>();
    auto* fade = root->AddComponent<GraphicFade>();
    fade->visibleConfigs.Alpha = 1.0f;
    fade->hiddenConfigs.Alpha = 0.0f;
    T* gui = root->AddComponent<T>();
    // The compile-time branch drops the closeButtons line for screens that are not popups. For Hud
    // the withClose argument therefore has no effect.
    if constexpr (std::is_base_of_v<BasePopupGUI, T>) {
        if (withClose) gui->closeButtons.emplace_back(UIFactory::CreateButton("CloseButton", root));
    }
    root->SetActive(active);
    return root;
}

class ScreenSystemTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        platform::Screen::SetSize(1000, 2000);
        // The count is static and outlives a test, so without this reset the exact counts expected
        // below would depend on which tests ran earlier.
        BasePopupGUI::OpeningCount = 0;
        platform::ScreenTemplates::Register("GUI/PausePopup",
                                            [] { return BuildScreen<PausePopup>("P", false, true); });
        platform::ScreenTemplates::Register("GUI/OtherPausePopup",
                                            [] { return BuildScreen<OtherPausePopup>("O", false); });
        platform::ScreenTemplates::Register("GUI/Hud", [] { return BuildScreen<Hud>("H", true); });
    }
    void TearDown() override {
        platform::ScreenTemplates::Clear();
        platform::Screen::Reset();
        FrameworkTest::TearDown();
    }
    // Turns seconds into frames at 60 per second. Adding 0.5 before the cast rounds to the nearest
    // frame, so 0.3 s gives 18 frames even if the product lands just under 18.
    void Seconds(double s) { rt.Run(int(s * 60.0 + 0.5)); }
    GUIController* Gui() { return GUIController::Ins(); }
};

TEST_F(ScreenSystemTest, PausePopupCountsCallsHoldsOnePauseAndRunsTheCloseCallbackWhileStopped) {
    PausePopup* p = Gui()->Open<PausePopup>();
    ASSERT_NE(p, nullptr);
    // The builder names its root "P", so this shows the object is renamed to the class name on the
    // way. The tap path in CloseButtonReleasesThePause relies on that name.
    EXPECT_EQ(p->gameObject()->name(), "PausePopup");
    EXPECT_EQ(p->transform()->parent(), Gui()->transform());
    EXPECT_EQ(Gui()->Open<PausePopup>(), p);
    // Two Open calls on one instance count twice here, yet that instance holds a single pause.
    EXPECT_EQ(BasePopupGUI::OpeningCount, 2);
    EXPECT_EQ(ZOVEManager::Ins()->numPaused, 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    Seconds(0.5);  // the show runs on real time while game time stands still
    EXPECT_EQ(p->opened, 1);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);

    bool ran = false;
    // The callback runs inside Close, before the pause is released and before the hide starts to
    // count: time is still stopped, the screen is active and the count is still 2. The replacement
    // it installs must be discarded, otherwise the second Close below would run it and fail the
    // test.
    p->CloseCallback = [&] {
        ran = true;
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
        EXPECT_TRUE(p->gameObject()->activeSelf());
        EXPECT_EQ(BasePopupGUI::OpeningCount, 2);
        p->CloseCallback = [&] { ADD_FAILURE() << "set during the callback: dropped"; };
    };
    Gui()->Close<PausePopup>();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(p->CloseCallback);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(p->gameObject()->activeSelf());  // hiding
    Seconds(0.5);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    // The count drops when a hide finishes, not when Close is called.
    EXPECT_EQ(BasePopupGUI::OpeningCount, 1);  // two opens, one finished hide
    // Closing the already hidden screen must not release a pause it no longer holds; the count
    // stays at 0 and does not fall to -1.
    Gui()->Close<PausePopup>();
    EXPECT_EQ(ZOVEManager::Ins()->numPaused, 0);
}

TEST_F(ScreenSystemTest, CloseCallbackThatClosesTheSameScreenRunsOnceAndReleasesOnePause) {
    PausePopup* p = Gui()->Open<PausePopup>();
    Seconds(0.5);
    int ran = 0;
    // Reenters Close from inside Close. The inner call must find no callback left, or this would
    // recurse, and only one of the two calls may release the pause.
    p->CloseCallback = [&] {
        ++ran;
        Gui()->Close<PausePopup>();
    };
    Gui()->Close<PausePopup>();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ZOVEManager::Ins()->numPaused, 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    Seconds(0.5);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(BasePopupGUI::OpeningCount, 0);  // the inner hide was replaced by the outer one
}

TEST_F(ScreenSystemTest, TwoPausePopupsKeepTimeStoppedUntilBothClose) {
    Gui()->Open<PausePopup>();
    Gui()->Open<OtherPausePopup>();
    // No frames run in this test, so the pauses are released by the Close calls themselves and not
    // by the end of the hides. One holder is left after this line, which keeps the scale at 0.
    Gui()->Close<PausePopup>();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    Gui()->Close<OtherPausePopup>();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ScreenSystemTest, CloseButtonReleasesThePause) {
    Gui()->Open<PausePopup>();
    Seconds(0.5);
    EXPECT_TRUE(platform::UITestDriver::Tap("PausePopup/CloseButton"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ScreenSystemTest, ClosingANeverOpenedInactiveScreenWorks) {
    // Close builds and sets up the screen if it does not exist yet, then hides it like an open
    // one. The finished hide takes the count from 0 to -1, since no Open raised it, while the
    // pause count stays at 0.
    PausePopup* p = Gui()->Close<PausePopup>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsSetUp());
    Seconds(0.5);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(BasePopupGUI::OpeningCount, -1);
    EXPECT_EQ(ZOVEManager::Ins()->numPaused, 0);
}

TEST_F(ScreenSystemTest, MissingTemplateGivesNoneAndLogsEachTime) {
    platform::LogCapture log;
    EXPECT_EQ(Gui()->Open<Missing>(), nullptr);
    EXPECT_EQ(Gui()->Close<Missing>(), nullptr);
    EXPECT_EQ(Gui()->GetGUI<Missing>(), nullptr);
    const std::string line =
        "[GuiController] Cant find Missing. Please check path and prefab name to instantiate this GUI.";
    int count = 0;
    // Adds 1 for a line where both the text and the level match. Three calls must give three
    // lines, so a failed lookup is reported again on later calls.
    for (const auto& l : log.Lines()) count += l.text == line && l.level == platform::LogLevel::Error;
    EXPECT_EQ(count, 3);
}

TEST_F(ScreenSystemTest, InterruptedShowNeverReportsAndTheHideReportsAfterItsSlowestPart) {
    // A second, slower part: a move of 0.2 s after a 0.4 s delay, and a scale that is not waited for.
    platform::ScreenTemplates::Register("GUI/Hud", [] {
        platform::GameObject* root = BuildScreen<Hud>("H", true);
        platform::GameObject* p = UIFactory::CreateNode("Panel", root);
        auto* m = p->AddComponent<GraphicMove>();
        m->delayPlay = 0.4f;
        m->visibleConfigs.TimeDo = m->hiddenConfigs.TimeDo = 0.2f;
        m->hiddenConfigs.AnchorPosition = {0, -500};
        auto* s = p->AddComponent<GraphicScale>();
        // Keeps the 5 s scale out of the time the screen waits for. The hide then ends with the
        // slowest awaited part: the move at 0.4 + 0.2 = 0.6 s, against 0.5 s for the fade.
        s->mustWait = false;
        s->visibleConfigs.TimeDo = s->hiddenConfigs.TimeDo = 5.0f;
        s->hiddenConfigs.Scale = {0, 0, 0};
        root->GetComponent<GUIAnim>()->animatingInteractable = false;
        return root;
    });
    Hud* hud = Gui()->GetGUI<Hud>();
    ASSERT_NE(hud, nullptr);
    auto* group = hud->GetComponent<platform::CanvasGroup>();

    hud->Open();
    EXPECT_FALSE(group->interactable);  // blocked while animating
    Seconds(0.3);
    // Cuts the show at 0.3 s. The hide is timed from here, so the checks that follow look at 0.5 s
    // and 0.6 s after this call.
    hud->Close();
    Seconds(0.5);  // the fade has ended, the move (0.4 s + 0.2 s) has not
    EXPECT_EQ(hud->closed, 0);
    EXPECT_TRUE(hud->gameObject()->activeSelf());
    Seconds(0.1);
    EXPECT_EQ(hud->closed, 1);
    EXPECT_FALSE(hud->gameObject()->activeSelf());
    EXPECT_TRUE(group->interactable);
    // Outlasts the 5 s scale, so a late report from it or from the interrupted show would change
    // the counters.
    Seconds(6);
    EXPECT_EQ(hud->opened, 0);  // the interrupted show never reported
    EXPECT_EQ(hud->closed, 1);
}

TEST_F(ScreenSystemTest, SkippedHideDuringAShowDeliversNoLateOpened) {
    Hud* hud = Gui()->GetGUI<Hud>();
    hud->GetComponent<GUIAnim>()->skipCloseAnim = true;
    hud->Open();
    Seconds(0.2);
    hud->Close();
    EXPECT_EQ(hud->closed, 1);  // at once, inside Close
    EXPECT_FLOAT_EQ(hud->GetComponent<platform::CanvasGroup>()->alpha(), 0.0f);
    // Runs past the 0.5 s at which the interrupted fade would have ended, which is when a leftover
    // OnOpened would arrive.
    Seconds(1);
    EXPECT_EQ(hud->opened, 0);
}

TEST_F(ScreenSystemTest, SkippedShowDuringABlockingHideLeavesTheScreenInteractable) {
    Hud* hud = Gui()->GetGUI<Hud>();
    auto* anim = hud->GetComponent<GUIAnim>();
    anim->skipOpenAnim = true;
    anim->animatingInteractable = false;
    auto* group = hud->GetComponent<platform::CanvasGroup>();
    hud->Open();
    hud->Close();
    EXPECT_FALSE(group->interactable);  // blocked while hiding
    Seconds(0.2);
    // This show skips its animation, so it completes inside Open and must itself undo the block
    // set by the hide it interrupts. The wait that follows passes the hide's original end to prove
    // that the hide neither reports nor changes the group later.
    hud->Open();
    EXPECT_EQ(hud->opened, 2);
    EXPECT_TRUE(group->interactable);
    Seconds(1);
    EXPECT_EQ(hud->closed, 0);
    EXPECT_TRUE(group->interactable);
}

}  // namespace
}  // namespace ZOVExtension::testing
