/*
 * Fires bursts of icons from a point to a bar's target and checks arrival times, paths, pooling
 * and what happens when something disappears in mid-flight. The fixture builds the bar with a
 * target image and an inactive template from which the icons are copied. Burst writes every
 * arrival and the finish into the journal, and the helpers find the icons whether they fly or are
 * parked. The tests step a simulated clock and then compare the journal, the pool and the number
 * of active tweens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pool/PoolObjects.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/widgets/GetPointBar.h"
#include "ui_framework/widgets/UIPosition.h"

namespace ZOVExtension::UI::testing {
namespace {

using platform::GameObject;
using platform::Vector3;

class GetPointBarTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    GetPointBarTest() {
        GameObject* canvas = platform::UIFactory::CreateCanvas("HUD");
        GameObject* barObject = platform::UIFactory::CreateNode("Coin Bar", canvas, {400, 300}, {240, 56});
        target = platform::UIFactory::CreateImage("Coin Icon", barObject, {-90, 0}, {36, 36},
                                                  platform::Sprite::Create("coin", {64, 64}));
        platform::Image* templateImage = platform::UIFactory::CreateImage("Icon Template", barObject);
        templ = templateImage->gameObject()->AddComponent<JumpIcon>();
        templ->iconImage = templateImage;
        // The template stays inactive so that it is never seen itself; it only serves to make the
        // copies.
        templ->gameObject()->SetActive(false);
        bar = barObject->AddComponent<GetPointBar>();
        bar->target = target;
        bar->iconTemplate = templ;
        // One frame runs with all fields set before a test uses the bar.
        rt.Step();
    }
    // Every icon object, parked or not (the template included).
    static std::vector<JumpIcon*> Icons() { return platform::FindObjectsOfType<JumpIcon>(true); }
    // Copies (not the template) that are parked in the pool.
    int Parked() const {
        int n = 0;
        for (JumpIcon* i : Icons())
            if (i != templ && i->IsInPool) ++n;
        return n;
    }
    void Burst(int quantities) {
        bar->Get(
            quantities, {-200, -100, 0},
            [this] {
                journal.push_back("step");
                // Arrivals are measured from started, so a test that checks times has to set it
                // just before the burst; the others ignore the list.
                arrivals.push_back(platform::Time::unscaledTime() - started);
            },
            [this] { journal.push_back("finish"); });
    }

    platform::Image* target = nullptr;
    JumpIcon* templ = nullptr;
    GetPointBar* bar = nullptr;
    float started = 0.0f;
    std::vector<float> arrivals;
};

TEST_F(GetPointBarTest, NoIconsFinishesAtOnceWithoutSpawning) {
    Burst(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"finish"}));
    // The one object found is the template.
    EXPECT_EQ(Icons().size(), 1u);
}

TEST_F(GetPointBarTest, FiveIconsArriveOneByOneThenFinishAndGoBackToThePool) {
    // Paused game time: the icons fly and the bar pulses on real time.
    platform::Time::SetTimeScale(0.0f);
    started = platform::Time::unscaledTime();
    Burst(5);
    // All five are in flight at once; their different flight times put the arrivals in order.
    EXPECT_EQ(bar->IconsInFlight(), 5);
    for (JumpIcon* icon : Icons()) {
        if (icon == templ) continue;
        EXPECT_EQ(icon->transform()->parent(), bar->transform()) << "icons fly under the bar";
        EXPECT_EQ(icon->iconImage->sprite(), target->sprite());
        // The icon takes over the sprite and the width of the target, which is 36 units wide.
        EXPECT_FLOAT_EQ(icon->GetComponent<platform::RectTransform>()->sizeDelta().x, 36.0f);
    }
    float largestPulse = 1.0f;
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            // The pulse rises and falls between arrivals, so its peak is sampled on every check
            // and not read once at the end.
            largestPulse = std::max(largestPulse, target->transform()->localScale().x);
            return !journal.empty() && journal.back() == "finish";
        },
        200));
    EXPECT_EQ(journal, (std::vector<std::string>{"step", "step", "step", "step", "step", "finish"}));
    // Flight times 1, 1.15, 1.3, 1.45 and 1.6 s of real time (frames of 1/60 s, one to start the tweens).
    const float expected[] = {1.0f, 1.15f, 1.3f, 1.45f, 1.6f};
    // Flight times grow by 0.15 s for each icon, so the fourth takes 1 + 3 x 0.15 = 1.45 s. The
    // tolerance of 0.04 s is a little over two frames.
    ASSERT_EQ(arrivals.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(arrivals[i], expected[i], 0.04f) << "icon " << i;
    EXPECT_GT(largestPulse, 1.15f) << "the bar pulses on arrival";

    EXPECT_EQ(bar->IconsInFlight(), 0);
    EXPECT_EQ(Parked(), 5);
    // Half a second lets the last pulse run out, so the target is back at its normal size.
    rt.Run(30);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 1.0f);

    // A second burst reuses the parked icons.
    journal.clear();
    Burst(5);
    // Five icons and the template make six, so the second burst created nothing new, and none is
    // left in the pool while they fly.
    EXPECT_EQ(Icons().size(), 6u);
    EXPECT_EQ(Parked(), 0);
}

TEST_F(GetPointBarTest, IconsJumpAroundTheStartAndLandOnTheTarget) {
    JumpIcon* icon = nullptr;
    Vector3 arrival;
    // The callback captures the icon pointer by reference. It is still null at this moment and is
    // filled in by the loop below, before any frame runs and so before an arrival can use it.
    bar->Get(1, {-200, -100, 0}, [&] { arrival = UIPosition::Get(icon->transform()); });
    for (JumpIcon* i : Icons())
        if (i != templ) icon = i;
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(UIPosition::Get(icon->transform()) == Vector3(-200, -100, 0)) << "starts where asked";
    float highest = -1e9f, lowest = 1e9f;
    ASSERT_TRUE(rt.RunUntil([&] {
        // Only positions in flight count; once the icon is parked, its place says nothing about
        // the path.
        if (!icon->IsInPool) {
            highest = std::max(highest, UIPosition::Get(icon->transform()).y);
            lowest = std::min(lowest, UIPosition::Get(icon->transform()).x);
        }
        return icon->IsInPool;
    }));
    EXPECT_GT(highest, -100.0f - bar->jumpRange) << "an arc above the landing square's floor";
    EXPECT_GE(lowest, -200.0f - bar->jumpRange - 1e-3f) << "lands within jumpRange of the start";
    // The position was taken inside the arrival callback, because afterwards the icon goes back to
    // the pool.
    EXPECT_TRUE(arrival == UIPosition::Get(target->transform())) << "arrives on the target";
}

TEST_F(GetPointBarTest, ABarHiddenMidBurstParksItsIconsAndCallsNothingMore) {
    const int tweensBefore = platform::Tween::ActiveCount();
    Burst(4);
    // 30 frames are 0.5 s, well before the first arrival at about 1 s, so every icon is still in
    // the air.
    rt.Run(30);
    ASSERT_TRUE(journal.empty());
    bar->gameObject()->SetActive(false);
    // No frame has run since the bar was hidden, so the parking happens inside the SetActive call.
    EXPECT_EQ(Parked(), 4) << "back in the pool at once";
    EXPECT_EQ(bar->IconsInFlight(), 0);
    // Three seconds are well past the 1.45 s at which the last of four icons would have arrived,
    // so a late callback would show up.
    rt.Run(180);
    EXPECT_TRUE(journal.empty()) << "no arrival and no finish";
    EXPECT_EQ(Parked(), 4) << "the pool keeps them";
    EXPECT_EQ(platform::Tween::ActiveCount(), tweensBefore) << "no tween left behind";

    // Shown again, the bar bursts with the same icons.
    bar->gameObject()->SetActive(true);
    Burst(4);
    // Four icons and the template make five: the parked ones were taken up again after the
    // interruption.
    EXPECT_EQ(Icons().size(), 5u);
    EXPECT_TRUE(rt.RunUntil([&] { return !journal.empty() && journal.back() == "finish"; }, 200));
}

TEST_F(GetPointBarTest, ABarDestroyedMidBurstLeavesNoFlightBehind) {
    const int tweensBefore = platform::Tween::ActiveCount();
    Burst(4);
    rt.Run(30);
    // The target and the template are children of the bar and go with it, so a flight that went on
    // would have nowhere to land.
    platform::Destroy(bar->gameObject());
    rt.Run(180);
    EXPECT_TRUE(journal.empty()) << "no arrival and no finish";
    // An icon may be destroyed along with the bar or survive in the pool; both are accepted, but
    // none may still be flying.
    for (JumpIcon* icon : Icons()) EXPECT_TRUE(icon->IsInPool) << "no icon left in the air";
    EXPECT_EQ(platform::Tween::ActiveCount(), tweensBefore) << "no tween left behind";
}

// A flying icon hidden (its screen closed) or destroyed mid-flight: its flight ends there, without finish,
// and nothing moves it later; the pulse on a target destroyed mid-pulse ends with it.
TEST_F(GetPointBarTest, AnIconOrTargetGoneMidFlightEndsItsSequence) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        GameObject* iconObject = platform::UIFactory::CreateImage("Flying", bar->gameObject())->gameObject();
        auto* icon = iconObject->AddComponent<JumpIcon>();
        int finished = 0;
        // The jump is started directly on an icon that no pool or bar manages, so the sequence has
        // to stop by itself when its object goes.
        icon->Jump({0, 0, 0}, target->transform(), 0.2f, 0.5f, [&] { ++finished; });
        rt.Run(20);  // into the move step
        const Vector3 at = UIPosition::Get(icon->transform());
        if (destroy)
            platform::Destroy(iconObject);
        else
            iconObject->SetActive(false);
        // One second is longer than what was left of the jump, so a sequence still running would
        // have moved the icon or called the finish.
        rt.Run(60);
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(platform::Tween::ActiveCount(), 0);
        // The icon can be asked for its position only where it was hidden; in the other case it no
        // longer exists.
        if (!destroy) {
            EXPECT_EQ(UIPosition::Get(icon->transform()), at) << "not moved while hidden";
        }
    }
    Burst(1);
    rt.Run(200);  // arrived: the target pulses
    platform::Destroy(target->gameObject());
    rt.Run(30);
    EXPECT_EQ(platform::Tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace ZOVExtension::UI::testing
