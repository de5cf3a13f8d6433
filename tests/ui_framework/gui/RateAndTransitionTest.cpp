/*
 * Plays through the rating popup and the transition curtain with simulated taps and fixed frame
 * steps, then compares a journal of callbacks with the expected order. The popup is built in code
 * and registered as a screen template, and a rating chance requested through GameExtensions opens
 * it. Links the popup opens are captured in a list instead of reaching a browser. The opener, the
 * template registry and the count of open popups are global, so set-up and tear-down put them into
 * a known state around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/common/PlayerDatas.h"
#include "framework/manager/GameExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/system/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenTemplates.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UITestDriver.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/animation/GUIAnim.h"
#include "ui_framework/gui/GUIController.h"
#include "ui_framework/gui/RateGUI.h"
#include "ui_framework/gui/TransitionGUI.h"

namespace ZOVExtension::testing {
namespace {

using namespace ZOVExtension::GUI;
using platform::UIFactory;
using platform::UITestDriver;

// StarLit compares a star's sprite with this very object, so the popup must be given the same one.
const auto kLit = platform::Sprite::Create("lit", {64, 64});
const auto kUnlit = platform::Sprite::Create("unlit", {48, 48});

// The rating popup's template: five star buttons side by side, a decline button and a base close button.
platform::GameObject* BuildRatePopup() {
    platform::GameObject* root = UIFactory::CreateCanvas("R");
    root->AddComponent<platform::CanvasGroup>();
    root->AddComponent<Animation::GUIAnim>();
    auto* gui = root->AddComponent<RateGUI>();
    gui->activeSprite = kLit;
    gui->deactiveSprite = kUnlit;
    for (int i = 0; i < 5; ++i) {
        // Centres run from -400 to 400 in steps of 200 and each button is 100 wide, so a tap on
        // one star cannot land on its neighbour.
        platform::Button* b = UIFactory::CreateButton("Star" + std::to_string(i + 1), root,
                                                      {-400.0f + 200.0f * i, 0}, {100, 100});
        auto* star = b->gameObject()->AddComponent<RateStar>();
        star->starImage = b->GetComponent<platform::Image>();
        gui->stars.emplace_back(star);
    }
    gui->closeButton = UIFactory::CreateButton("Decline", root, {0, -400});
    gui->closeButtons.emplace_back(UIFactory::CreateButton("X", root, {400, 800}));
    // The template stays inactive, since the tests read an active root as an open popup.
    root->SetActive(false);
    return root;
}

class RateAndTransitionTest : public FrameworkTest {
  protected:
    // Each frame lasts 0.05 s; Seconds() divides by the same figure, so the two must change
    // together.
    RateAndTransitionTest() : FrameworkTest(0.05) {}
    void SetUp() override {
        FrameworkTest::SetUp();
        platform::Screen::SetSize(1000, 2000);
        // A static counter, so a popup left open by an earlier test would otherwise shift the
        // checks for zero.
        BasePopupGUI::OpeningCount = 0;
        platform::ScreenTemplates::Register("GUI/RateGUI", BuildRatePopup);
        platform::Application::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        rates = RateGUI::OnRate.Subscribe([this](int s) { journal.push_back("rate " + std::to_string(s)); });
    }
    void TearDown() override {
        // The subscription and the opener both capture `this`, so they have to go before the
        // fixture does, or a later rating or link would call into a destroyed object.
        rates.Release();
        platform::Application::SetOpener(nullptr);
        platform::ScreenTemplates::Clear();
        platform::Screen::Reset();
        FrameworkTest::TearDown();
    }
    // Adding 0.5 rounds to the nearest frame. 0.6 / 0.05 can come out just under 12, and plain
    // truncation would then lose a frame.
    void Seconds(double s) { rt.Run(int(s / 0.05 + 0.5)); }
    // One rating chance as the bonus offer asks for it.
    void Chance() {
        GameExtensions::CheckRateApp([this] { journal.push_back("finish"); });
    }
    RateGUI* Popup() { return GUIController::Ins()->GetGUI<RateGUI>(); }
    bool IsOpen() { return Popup()->gameObject()->activeSelf(); }
    // The index counts from zero, so StarLit(3) asks about the button named Star4.
    bool StarLit(int i) { return Popup()->stars[i].Get()->starImage.Get()->sprite() == kLit; }

    std::vector<std::string> opened;
    platform::EventToken rates;
};

TEST_F(RateAndTransitionTest, PopupOpensOnTheFirstAndFifthChanceOnly) {
    for (int call = 1; call <= 6; ++call) {
        SCOPED_TRACE(call);
        // Cleared on every pass, so the entries checked below belong to this chance alone.
        journal.clear();
        Chance();
        const bool popup = call == 1 || call == 5;
        if (popup) {
            ASSERT_TRUE(IsOpen());
            EXPECT_TRUE(journal.empty());  // finish waits for the close
            rt.Step();
            ASSERT_TRUE(UITestDriver::Tap("RateGUI/Decline"));
            rt.Step();
            EXPECT_FALSE(IsOpen());
            // The close callback runs inside the close, before the announcement.
            EXPECT_EQ(journal, (std::vector<std::string>{"finish", "rate 0"}));
        } else {
            EXPECT_EQ(journal, std::vector<std::string>{"finish"});
        }
    }
}

TEST_F(RateAndTransitionTest, HighRatingAnnouncesAtOnceAndOpensTheStoreHalfASecondLaterOnRealTime) {
    platform::Application::SetIdentifier("com.zov.game");
    platform::Time::SetTimeScale(0.0f);  // the popup works while the game is paused
    Chance();
    rt.Step();
    ASSERT_TRUE(UITestDriver::Tap("RateGUI/Star4"));
    // No frame has run since the tap, so the announcement comes from the tap itself; only the
    // store and the close wait for the delay.
    EXPECT_EQ(journal, std::vector<std::string>{"rate 4"});
    EXPECT_TRUE(StarLit(0) && StarLit(3));
    EXPECT_FALSE(StarLit(4));
    // A second star and the decline button within the delay change nothing.
    ASSERT_TRUE(UITestDriver::Tap("RateGUI/Star2"));
    // Tap succeeds because the button is there and takes the touch; it is the popup that ignores
    // it while a rating is pending.
    ASSERT_TRUE(UITestDriver::Tap("RateGUI/Decline"));
    EXPECT_TRUE(StarLit(2) && StarLit(3));
    // Eight frames make 0.4 s, still short of the half second; four more bring it to 0.6 s, just
    // past it.
    Seconds(0.4);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(IsOpen());
    Seconds(0.2);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.zov.game"}));
    EXPECT_TRUE(PlayerDatas::IsRatedApp());
    rt.Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(journal, (std::vector<std::string>{"rate 4", "finish"}));
    EXPECT_EQ(BasePopupGUI::OpeningCount, 0);

    // Rated now: the fifth chance finishes at once.
    for (int i = 0; i < 4; ++i) Chance();
    // The first chance plus these four make five. Chances are still counted after the rating, but
    // the stored rated flag keeps the popup shut.
    EXPECT_EQ(PlayerDatas::RateCount(), 5);
    EXPECT_FALSE(IsOpen());
}

TEST_F(RateAndTransitionTest, LowRatingOnlyClosesAndStarsStayLitForTheNextOpening) {
    Chance();
    rt.Step();
    ASSERT_TRUE(UITestDriver::Tap("RateGUI/Star3"));
    // Longer than the store delay, so the empty list means the store was skipped and is not merely
    // still to come.
    Seconds(0.6);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(PlayerDatas::IsRatedApp());
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(journal, (std::vector<std::string>{"rate 3", "finish"}));

    for (int i = 0; i < 4; ++i) Chance();  // the fifth opens again
    ASSERT_TRUE(IsOpen());
    // The same popup instance is reused: it keeps the sprites of the last rating but reopens with
    // `rated` cleared.
    EXPECT_TRUE(StarLit(2));
    EXPECT_FALSE(StarLit(3));
    EXPECT_FALSE(Popup()->rated);
}

TEST_F(RateAndTransitionTest, BaseCloseDuringTheDelayClosesOnceWithoutAnnouncing) {
    Chance();
    rt.Step();
    ASSERT_TRUE(UITestDriver::Tap("RateGUI/Star5"));
    // This button is in closeButtons, not closeButton, and unlike the decline button it works
    // while a rating is pending.
    ASSERT_TRUE(UITestDriver::Tap("RateGUI/X"));
    rt.Step();
    EXPECT_FALSE(IsOpen());
    // Runs past the pending delay, which still opens the store but must not close the popup again:
    // a second close would take the count below zero or add another "finish".
    Seconds(1.0);
    EXPECT_EQ(opened.size(), 1u);  // the rating was given
    EXPECT_EQ(BasePopupGUI::OpeningCount, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"rate 5", "finish"}));
}

// The transition curtain: a full-screen image under a singleton.
class TransitionTest : public RateAndTransitionTest {
  protected:
    void SetUp() override {
        RateAndTransitionTest::SetUp();
        platform::GameObject* canvas = UIFactory::CreateCanvas("Transition");
        transition = canvas->AddComponent<TransitionGUI>();
        transition->timeOpen = 0.5f;
        transition->timeWait = 1.0f;
        transition->timeClose = 0.5f;
        transition->curtain = UIFactory::CreateImage("Curtain", canvas, {}, {1000, 2000});
        // The curtain's first frame hides it, which the first check of the fade test depends on.
        rt.Step();
    }
    platform::Image* Curtain() { return transition->curtain.Get(); }
    TransitionGUI* transition = nullptr;
};

TEST_F(TransitionTest, FadesInHoldsAndFadesOutWithOneShotCallbacks) {
    EXPECT_FALSE(Curtain()->gameObject()->activeSelf());
    platform::Time::SetTimeScale(0.0f);
    transition->ShowTransition()
        .OnOpenComplete([&] { journal.push_back("open"); })
        .OnClose([&] { journal.push_back("close"); })
        .OnFinish([&] { journal.push_back("finished"); });
    EXPECT_TRUE(transition->IsShowing());
    // Touches are blocked from the very start, while the curtain is still fully transparent.
    EXPECT_TRUE(Curtain()->raycastTarget);
    EXPECT_FLOAT_EQ(Curtain()->color().a, 0.0f);
    // From the start, opening ends at 0.5 s, the hold at 1.5 s and closing at 2.0 s. The three
    // waits stop at 0.6, 1.6 and 2.2 s, each shortly after one of those moments.
    Seconds(0.6);
    EXPECT_EQ(journal, std::vector<std::string>{"open"});
    EXPECT_FLOAT_EQ(Curtain()->color().a, 1.0f);
    Seconds(1.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"open", "close"}));
    // Touches pass through again as soon as the fade-out begins, not when it ends.
    EXPECT_FALSE(Curtain()->raycastTarget);
    Seconds(0.6);
    EXPECT_EQ(journal, (std::vector<std::string>{"open", "close", "finished"}));
    EXPECT_FALSE(transition->IsShowing());
    EXPECT_FALSE(Curtain()->gameObject()->activeSelf());

    // A transition without new callbacks runs none.
    journal.clear();
    transition->ShowTransition();
    // Longer than the 2 s of a whole transition, so every point where an old callback could run
    // has passed.
    Seconds(3.0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TransitionTest, RestartBeginsFromAClearCurtainAndKeepsCallbacksNotYetRun) {
    transition->ShowTransition().OnOpenComplete([&] { journal.push_back("open 1"); }).OnFinish([&] {
        journal.push_back("finished 1");
    });
    // 0.3 s of the 0.5 s opening leaves the curtain partly visible, with neither callback run yet.
    Seconds(0.3);
    EXPECT_GT(Curtain()->color().a, 0.0f);
    transition->ShowTransition().OnOpenComplete([&] { journal.push_back("open 2"); });
    EXPECT_FLOAT_EQ(Curtain()->color().a, 0.0f);
    Seconds(3.0);
    // The new open callback replaces the pending one, so "open 1" is dropped, while the finish
    // callback, not set again, carries over to the restarted run.
    EXPECT_EQ(journal, (std::vector<std::string>{"open 2", "finished 1"}));
}

}  // namespace
}  // namespace ZOVExtension::testing
