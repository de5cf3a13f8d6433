#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/services/AdsPlaceholderOverlay.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UITestDriver.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

class AdsPlaceholderOverlayTest : public RuntimeTest {
  protected:
    // The overlay gets a callback instead of a pointer, so it can ask for the model at any time.
    // The callback captures the fixture, whose placeholder member is already constructed when this
    // body runs.
    AdsPlaceholderOverlayTest() {
        Screen::SetSize(1280, 720);
        AdsPlaceholderOverlay::Create([this] { return &placeholder; });
    }
    // The screen size is global state, so it is put back for the tests that follow.
    ~AdsPlaceholderOverlayTest() override { Screen::Reset(); }

    // The handlers are matched by position: reward, click, close. Each call makes a fresh set, but
    // all of them write to the same list, so the calls of two ads opened in one test add up.
    AdsPlaceholder::Handlers Record() {
        return {[this] { calls.push_back("rewarded"); }, [this] { calls.push_back("clicked"); },
                [this] { calls.push_back("closed"); }};
    }
    static std::string Path(const char* node) { return std::string("Ads Placeholder/") + node; }

    AdsPlaceholder placeholder;
    std::vector<std::string> calls;
};

TEST_F(AdsPlaceholderOverlayTest, InterstitialShowsACloseButtonThatClosesIt) {
    rt.Step();
    EXPECT_FALSE(UITestDriver::IsActive(Path(AdsPlaceholderOverlay::kPanel)));
    ASSERT_TRUE(placeholder.Open(AdsPlaceholder::Screen::Interstitial, 0.0, Record()));
    rt.Step();
    EXPECT_TRUE(UITestDriver::IsActive(Path(AdsPlaceholderOverlay::kPanel)));
    EXPECT_TRUE(UITestDriver::IsActive(Path(AdsPlaceholderOverlay::kClose)));
    EXPECT_FALSE(UITestDriver::IsActive(Path(AdsPlaceholderOverlay::kCountdown)));

    // Tapping the body reports a click but leaves the ad open; otherwise the tap on the close
    // button after it would find nothing to close.
    EXPECT_TRUE(UITestDriver::Tap(Path(AdsPlaceholderOverlay::kBody)));
    EXPECT_TRUE(UITestDriver::Tap(Path(AdsPlaceholderOverlay::kClose)));
    EXPECT_EQ(calls, (std::vector<std::string>{"clicked", "closed"}));
    EXPECT_EQ(placeholder.screen(), AdsPlaceholder::Screen::None);
    rt.Step();
    EXPECT_FALSE(UITestDriver::IsActive(Path(AdsPlaceholderOverlay::kPanel)));
}

TEST_F(AdsPlaceholderOverlayTest, RewardedCountsDownBeforeItCanBeClosed) {
    ASSERT_TRUE(placeholder.Open(AdsPlaceholder::Screen::Rewarded, 3.0, Record()));
    rt.Step();
    EXPECT_FALSE(UITestDriver::IsActive(Path(AdsPlaceholderOverlay::kClose)));
    EXPECT_EQ(UITestDriver::TextOf(Path(AdsPlaceholderOverlay::kCountdown) + "/Label"), "Reward in 3 s");
    // 3.0 - 1.5 leaves 1.5 s and the label reads 2, so a part of a second is not cut off to 1.
    placeholder.Update(1.5);
    rt.Step();
    EXPECT_EQ(UITestDriver::TextOf(Path(AdsPlaceholderOverlay::kCountdown) + "/Label"), "Reward in 2 s");
    // The close corner is empty while counting down; the panel under it swallows the tap.
    EXPECT_FALSE(UITestDriver::Tap(Path(AdsPlaceholderOverlay::kClose)));
    // The second 1.5 s brings the countdown to exactly 0. The reward is recorded at that point,
    // before the close, and closing does not grant it again.
    placeholder.Update(1.5);
    rt.Step();
    EXPECT_TRUE(UITestDriver::IsActive(Path(AdsPlaceholderOverlay::kClose)));
    EXPECT_TRUE(UITestDriver::Tap(Path(AdsPlaceholderOverlay::kClose)));
    EXPECT_EQ(calls, (std::vector<std::string>{"rewarded", "closed"}));
}

TEST_F(AdsPlaceholderOverlayTest, EscClosesLikeTheCloseButton) {
    auto source = std::make_unique<ScriptedInputSource>();
    // The input system takes ownership of the source below, so this plain pointer is kept to push
    // events into it afterwards.
    ScriptedInputSource* keys = source.get();
    InputSystem::Get().SetSource(std::move(source));
    // Down and up go into separate frames, so that each call is a complete key press and the next
    // one counts as new.
    auto pressEsc = [&] {
        keys->Push(InputEvent::KeyDown(Key::Escape));
        rt.Step();
        keys->Push(InputEvent::KeyUp(Key::Escape));
        rt.Step();
    };
    // Refused while the reward counts down, as the button is hidden then.
    ASSERT_TRUE(placeholder.Open(AdsPlaceholder::Screen::Rewarded, 3.0, Record()));
    pressEsc();
    EXPECT_EQ(placeholder.screen(), AdsPlaceholder::Screen::Rewarded);
    placeholder.Update(3.0);
    pressEsc();
    EXPECT_EQ(placeholder.screen(), AdsPlaceholder::Screen::None);
    ASSERT_TRUE(placeholder.Open(AdsPlaceholder::Screen::AppOpen, 0.0, Record()));
    pressEsc();
    EXPECT_EQ(placeholder.screen(), AdsPlaceholder::Screen::None);
    // Two ads were opened but only the rewarded one adds "rewarded"; the app-open ad has no
    // countdown and just closes.
    EXPECT_EQ(calls, (std::vector<std::string>{"rewarded", "closed", "closed"}));
}

TEST_F(AdsPlaceholderOverlayTest, BannerFollowsTheBannerFlagAndThePlaceholderMayBeMissing) {
    placeholder.bannerVisible = true;
    rt.Step();
    EXPECT_TRUE(UITestDriver::IsActive(Path(AdsPlaceholderOverlay::kBanner)));
    placeholder.bannerVisible = false;
    rt.Step();
    EXPECT_FALSE(UITestDriver::IsActive(Path(AdsPlaceholderOverlay::kBanner)));

    // A source without a placeholder (another ads service installed) shows nothing.
    AdsPlaceholderOverlay* none = AdsPlaceholderOverlay::Create([] { return nullptr; });
    rt.Step();
    for (const char* child : {AdsPlaceholderOverlay::kPanel, AdsPlaceholderOverlay::kBanner}) {
        // Looked up below the new overlay's own transform, because the fixture's overlay exists at
        // the same time and a path from the root could find that one.
        Transform* node = none->transform()->Find(child);
        ASSERT_NE(node, nullptr) << child;
        EXPECT_FALSE(node->gameObject()->activeSelf()) << child;
    }
}

}  // namespace
}  // namespace platform::testing
