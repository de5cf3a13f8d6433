/*
 * Runs the loading screen against the real ad manager and checks how its progress bar, the
 * app-open ad, the opener's readiness and the banner fit together. The bar is set to fill in 14 s,
 * but once the app-open stage is over it fills the rest in about a second. The end step then waits
 * for the opener's condition, turns the banner on and fires the close callback once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenTemplates.h"
#include "platform/ui/UIFactory.h"
#include "publisher/gui/LoadingGUI.h"
#include "tests/publisher/AdsFixture.h"
#include "ui_framework/animation/GUIAnim.h"
#include "ui_framework/gui/GUIController.h"

namespace API::testing {
namespace {

using platform::Time;

// Builds the screen in code with the parts the tests use. The image has to be assigned here
// because Fill() reads it without a null check.
platform::GameObject* BuildLoading() {
    platform::GameObject* root = platform::UIFactory::CreateCanvas("L");
    root->AddComponent<platform::CanvasGroup>();
    root->AddComponent<ZOVExtension::Animation::GUIAnim>();
    auto* gui = root->AddComponent<LoadingGUI>();
    gui->loadImage = platform::UIFactory::CreateImage("Bar", root);
    gui->loadImage.Get()->type = platform::Image::Type::Filled;
    root->SetActive(false);
    return root;
}

// The start-up as the application manager runs it, on the manual clock (0.1 s a frame).
class LoadingGUITest : public AdsTest {
  protected:
    // Screen size and templates are global, so the destructor undoes both for the tests that
    // follow. It runs before the base fixture's destructor.
    LoadingGUITest() {
        platform::Screen::SetSize(1000, 2000);
        platform::ScreenTemplates::Register("GUI/LoadingGUI", BuildLoading);
    }
    ~LoadingGUITest() override {
        platform::ScreenTemplates::Clear();
        platform::Screen::Reset();
    }
    // A test that wants the opener to be unready sets `ready` before calling this. The wait
    // condition reads the flag each time it is asked, so a test can flip it later and let the
    // screen finish.
    void OpenLoading() {
        StartAds();
        openedAt = Now();
        loading = ZOVExtension::GUI::GUIController::Ins()->Open<LoadingGUI>();
        ASSERT_NE(loading, nullptr);
        loading->SetWait([this] { return ready; });
        loading->CloseCallback = [this] {
            ++ends;
            endedAt = Now() - openedAt;
            // Captured inside the callback, because checking the banner afterwards could not tell
            // whether it came on before or after the close.
            bannerAtEnd = ads->bannerVisible;
        };
    }
    float Fill() const { return loading->loadImage.Get()->fillAmount(); }
    float Elapsed() const { return Now() - openedAt; }
    // Steps until the bar is full and records when.
    float RunUntilFull() {
        EXPECT_TRUE(rt->RunUntil([&] { return loading->loadEnded; }, 400));
        return Elapsed();
    }

    LoadingGUI* loading = nullptr;
    bool ready = true;
    int ends = 0;
    float openedAt = 0.0f;
    float endedAt = -1.0f;
    bool bannerAtEnd = false;
};

TEST_F(LoadingGUITest, WithoutAnAppOpenAdTheBarRefillsFromAboutThirteenFourteenthsAndEndsNearFourteen) {
    // Capturing has to start before the screen opens, or the line with the fill time would be
    // missed.
    platform::LogCapture log;
    OpenLoading();
    EXPECT_TRUE(log.Contains("Load in 14s."));
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    // No ad is ever reported, yet the app-open stage counts as over after about 13 s. The bar is
    // then at 13/14, about 0.93, and the last second brings it to the end near 14 s.
    ASSERT_TRUE(rt->RunUntil([&] { return manager->IsAOAShowed(); }, 200));
    EXPECT_NEAR(Elapsed(), 13.0f, 0.25f);
    EXPECT_NEAR(Fill(), 13.0f / 14.0f, 0.03f);
    EXPECT_FALSE(loading->loadEnded);
    EXPECT_NEAR(RunUntilFull(), 14.0f, 0.25f);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    rt->Run(3);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(endedAt, 14.0f, 0.35f);
    RunSeconds(20);
    EXPECT_EQ(ends, 1);
}

TEST_F(LoadingGUITest, AppOpenClosedAtFiveEndsTheBarNearSixThenWaitsForTheOpenerWithTheBannerHidden) {
    ready = false;
    OpenLoading();
    RunSeconds(3);
    ads->FireLoaded(AdFormat::AppOpen);
    rt->Step();
    ads->FireDisplayed(AdFormat::AppOpen);
    ASSERT_TRUE(rt->RunUntil([&] { return Elapsed() >= 5.0f; }, 100));
    EXPECT_NEAR(Fill(), 5.0f / 14.0f, 0.03f);
    ads->FireHidden(AdFormat::AppOpen);
    ASSERT_TRUE(rt->RunUntil([&] { return manager->IsAOAShowed(); }, 5));
    // The close at 5 s leaves the bar at 5/14, about 0.36. It then needs about one second for the
    // rest, not the nine left of the full-length fill, so it is full near 6 s.
    EXPECT_NEAR(RunUntilFull(), 6.0f, 0.3f);

    // The opener's world is not ready: no end step, no banner, however long it takes.
    RunSeconds(20);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(ads->bannerVisible);
    EXPECT_FALSE(manager->isBannerActive);
    ready = true;
    rt->Run(3);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(bannerAtEnd);  // the banner comes on first, then the close starts play
    EXPECT_TRUE(manager->isBannerActive);
    EXPECT_TRUE(ads->bannerVisible);
    RunSeconds(10);
    EXPECT_EQ(ends, 1);  // the full-length fill was killed: one end step only
}

}  // namespace
}  // namespace API::testing
