// The click hint over a button, shown through the pause counter with the game's own template.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/manager/ZOVEManager.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UITestDriver.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/tutorial/ClickTutorial.h"

namespace ZOVExtension::testing {
namespace {

using platform::Button;
using platform::UIFactory;
using platform::UITestDriver;

class ClickTutorialTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The hint's template is loaded from the content root, so the root must be set before a
        // test shows a hint.
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        platform::Screen::SetSize(1280, 720);
        canvasObject = UIFactory::CreateCanvas("HUD");
        canvas = canvasObject->GetComponent<platform::Canvas>();
        shop = UIFactory::CreateButton("Shop", canvasObject, {300, -100}, {200, 90});
        play = UIFactory::CreateButton("Play", canvasObject, {-300, 100});
        // These listeners are added before any hint adds its own, so a button's action is
        // journalled ahead of the hint's finish.
        shop->onClick.AddListener([this] { journal.push_back("shop opened"); });
        play->onClick.AddListener([this] { journal.push_back("play pressed"); });
        rt.Step();
    }
    void TearDown() override {
        platform::Screen::Reset();
        // One test points the content root at an empty folder; putting it back keeps the tests
        // that follow independent of it.
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        FrameworkTest::TearDown();
    }
    ZOVEManager* Manager() { return ZOVEManager::Ins(); }
    void Show(Button* button, std::string name = "finish") {
        // The name is captured by value because the finish action runs long after Show has
        // returned.
        Manager()->ShowClickTutorial(canvas, button, [this, name] { journal.push_back(name); });
    }
    ClickTutorial* Hint() { return canvasObject->GetComponentInChildren<ClickTutorial>(); }

  public:
    // Public because the plain functions in the table of cases reach these members through a
    // ClickTutorialTest reference. Protected access from a test's derived class would not allow
    // that.
    platform::GameObject* canvasObject = nullptr;
    platform::Canvas* canvas = nullptr;
    Button* shop = nullptr;
    Button* play = nullptr;
};

TEST_F(ClickTutorialTest, HintOverAButtonPausesUntilThatButtonIsPressed) {
    Show(shop);
    EXPECT_TRUE(Manager()->isShowingClickTutorial);
    EXPECT_EQ(Manager()->numPaused, 1);
    // The first pause on the counter stops game time, so whatever the hint animates has to run on
    // real time.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    ClickTutorial* hint = Hint();
    ASSERT_NE(hint, nullptr) << "spawned under the button's canvas";
    EXPECT_TRUE(hint->IsShowing());

    // The cut-out lies over the button, the size of the button.
    platform::RectTransform* mask = hint->mask.Get();
    ASSERT_NE(mask, nullptr);
    const platform::Vector3 a = mask->WorldCenter(),
                            b = shop->GetComponent<platform::RectTransform>()->WorldCenter();
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    // 200 x 90 is the size that SetUp gave the shop button.
    EXPECT_FLOAT_EQ(mask->rect().width, 200.0f);
    EXPECT_FLOAT_EQ(mask->rect().height, 90.0f);

    // The shade covers every other button; even a press that gets there does not end the hint.
    EXPECT_FALSE(UITestDriver::Tap("HUD/Play"));
    play->Click();
    rt.Run(30);
    EXPECT_EQ(journal, std::vector<std::string>{"play pressed"});
    EXPECT_TRUE(hint->IsShowing());
    const float frozenAt = platform::Time::time();
    rt.Run(10);
    EXPECT_FLOAT_EQ(platform::Time::time(), frozenAt) << "game time stands still under the hint";

    // The highlighted button does its own action and ends the hint, once.
    EXPECT_TRUE(UITestDriver::Tap("HUD/Shop"));
    // The button's action comes first and the finish second, both within the same tap.
    EXPECT_EQ(journal, (std::vector<std::string>{"play pressed", "shop opened", "finish"}));
    EXPECT_FALSE(Manager()->isShowingClickTutorial);
    EXPECT_EQ(Manager()->numPaused, 0);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(hint->gameObject()->activeInHierarchy()) << "back in the pool";
    // The one listener left is the one from SetUp. If the hint's stayed behind, the next press
    // would report the finish again.
    EXPECT_EQ(shop->onClick.ListenerCount(), 1u) << "the hint's listener is gone";
    EXPECT_TRUE(UITestDriver::Tap("HUD/Shop"));
    EXPECT_EQ(journal, (std::vector<std::string>{"play pressed", "shop opened", "finish", "shop opened"}));
}

TEST_F(ClickTutorialTest, SecondHintWhileOneShowsIsIgnoredAndItsFinishDropped) {
    Show(shop, "first");
    Show(play, "second");
    // The refused call must not raise the pause counter, since no finish would ever lower it
    // again.
    EXPECT_EQ(Manager()->numPaused, 1);
    EXPECT_EQ(canvasObject->GetComponentsInChildren<ClickTutorial>().size(), 1u);
    shop->Click();
    // The first hint has ended by now, so this press would show a listener left on the button by
    // the second call. The journal holds only the button's own action.
    play->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"shop opened", "first", "play pressed"}));
}

TEST_F(ClickTutorialTest, HintEndsOnceWhenItsOverlayOrItsButtonGoesAway) {
    struct Case {
        const char* name;
        // A plain function pointer is enough here, as the lambdas capture nothing and get the
        // fixture as an argument.
        void (*away)(ClickTutorialTest&);
    };
    for (const Case& c : {
             Case{"the canvas closes", [](ClickTutorialTest& t) { t.canvasObject->SetActive(false); }},
             Case{"the button is hidden",
                  [](ClickTutorialTest& t) { t.shop->gameObject()->SetActive(false); }},
         }) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // The case before may have left these hidden, and a hint over an inactive button ends at
        // once.
        canvasObject->SetActive(true);
        shop->gameObject()->SetActive(true);
        Show(shop);
        c.away(*this);
        // The end is checked after two frames, not straight after the change.
        rt.Run(2);
        EXPECT_EQ(journal, std::vector<std::string>{"finish"});
        EXPECT_EQ(Manager()->numPaused, 0);
        EXPECT_FALSE(Manager()->isShowingClickTutorial);
        canvasObject->SetActive(true);
        shop->gameObject()->SetActive(true);
        shop->Click();
        // Showing the objects again and pressing the button adds only the button's own action, so
        // the hint neither returns nor reports twice.
        EXPECT_EQ(journal, (std::vector<std::string>{"finish", "shop opened"}));
    }
}

TEST_F(ClickTutorialTest, HintUnderADestroyedCanvasReportsOnceAndTheNextShowingStillWorks) {
    Show(shop, "first");
    // The hint lives under this canvas and is destroyed with it instead of going back to the pool,
    // so the next showing must not reuse it.
    platform::Destroy(canvasObject);
    rt.Run(2);
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    EXPECT_EQ(Manager()->numPaused, 0);

    canvasObject = UIFactory::CreateCanvas("HUD2");
    canvas = canvasObject->GetComponent<platform::Canvas>();
    // This button gets no listener from the test, which is why only the hint's finish appears in
    // the journal for it.
    shop = UIFactory::CreateButton("Shop", canvasObject);
    rt.Step();
    Show(shop, "second");
    ASSERT_NE(Hint(), nullptr);
    shop->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    // The hint is left open on purpose, so the teardown also runs with a hint and its pause still
    // active.
    Show(shop, "left showing at the end of the run");
}

// The template destroyed while its hand pulses (an endless sequence on real time): nothing plays on into
// the gone objects, and the hint still reports its end.
TEST_F(ClickTutorialTest, HintDestroyedWhileItsHandPulsesLeavesNothingRunning) {
    Show(shop);
    ClickTutorial* hint = Hint();
    ASSERT_NE(hint, nullptr);
    rt.Run(12);  // 0.2 s into the hand's first step
    // Proves that the pulse is running, without which the zero count further down would say
    // nothing.
    ASSERT_GT(platform::Tween::ActiveCount(), 0);
    platform::Destroy(hint->gameObject());
    rt.Run(60);  // past the step that grows the hand back
    EXPECT_EQ(platform::Tween::ActiveCount(), 0);
    // Nobody pressed the button: the destruction alone has to report the end and give back the
    // pause.
    EXPECT_EQ(journal, std::vector<std::string>{"finish"});
    EXPECT_EQ(Manager()->numPaused, 0);
}

TEST_F(ClickTutorialTest, HintThatCannotShowEndsAtOnceAndReleasesThePause) {
    Manager()->Pause();  // a settings screen is open: the hint's pause comes on top of it
    shop->gameObject()->SetActive(false);
    Show(shop, "inactive button");
    EXPECT_EQ(journal, std::vector<std::string>{"inactive button"});
    // The counter went from 1 to 2 and back, so the hint released only its own pause. No frame
    // runs in between; the end comes inside the call.
    EXPECT_EQ(Manager()->numPaused, 1);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f) << "the settings screen's pause still holds";

    const auto empty = std::filesystem::temp_directory_path() / "zov_no_content";
    std::filesystem::create_directories(empty);
    platform::Resources::SetContentRoot(empty);
    platform::LogCapture log;
    // The button is active again, so the missing template is the only thing left to stop the hint.
    shop->gameObject()->SetActive(true);
    Show(shop, "no template");
    EXPECT_EQ(journal, (std::vector<std::string>{"inactive button", "no template"}));
    EXPECT_TRUE(log.Contains("click hint could not be shown"));
    EXPECT_EQ(Manager()->numPaused, 1);
    Manager()->UnPause();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(ClickTutorialTest, FinishActionMayShowTheNextHint) {
    // The finish action shows another hint from inside the first one's ending. The manager
    // therefore has to clear its showing state before it calls the action, or the second hint
    // would be ignored like any other that comes too early.
    Manager()->ShowClickTutorial(canvas, shop, [this] {
        journal.push_back("first");
        Show(play, "second");
    });
    shop->Click();
    EXPECT_TRUE(Manager()->isShowingClickTutorial);
    // The first pause was released and the second one taken, so the counter stands at 1 and not 2.
    EXPECT_EQ(Manager()->numPaused, 1);
    play->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"shop opened", "first", "play pressed", "second"}));
    EXPECT_EQ(Manager()->numPaused, 0);
    rt.Run(3);
    // Passing true includes inactive objects, so hints that are already put away are checked too.
    for (ClickTutorial* hint : canvasObject->GetComponentsInChildren<ClickTutorial>(true))
        EXPECT_FALSE(hint->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ZOVExtension::testing
