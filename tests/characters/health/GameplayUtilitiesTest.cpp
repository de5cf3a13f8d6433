// Knock-back pushes: the push vector, the end point against a wall fixture, and the slide there.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "characters/health/GameplayUtilities.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tween.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/Matchers.h"

namespace {

using platform::GameObject;
using platform::Vector3;

constexpr int kWallLayer = 8;
// The mask has the bit of layer 8 set, 1 << 8 = 256; the queries take this and SetLayer takes the
// plain index.
constexpr int kWallMask = 1 << kWallLayer;
constexpr float kRadius = 0.5f;
constexpr float kHeight = 2.0f;

class GameplayUtilitiesTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    // A frame is 0.02 s, so rt.Run(5) is 0.1 s and rt.Run(100) is two seconds.
    GameplayUtilitiesTest() : FrameworkTest(0.02) {}
    // A wall 10 high and 10 wide facing -x, its face at x = faceX.
    GameObject* Wall(float faceX, int layer = kWallLayer) {
        GameObject* wall = GameObject::Create("Wall");
        wall->SetLayer(layer);
        // The box is 1 thick and centred on its object, so moving the centre half a unit past
        // faceX puts the near face exactly there.
        wall->transform()->SetPosition({faceX + 0.5f, 0, 0});
        wall->AddComponent<platform::BoxCollider>()->size = {1, 10, 10};
        return wall;
    }
};

// Only the horizontal direction from agent to target counts, scaled to 10, with 1 up added. For
// the diagonal case (-1, -1) becomes -10 / √2 = -7.07 on both axes. Where no finite direction
// exists, or there is no agent, just the upward 1 is left.
TEST_F(GameplayUtilitiesTest, PushVectorPointsTenUnitsAwayAndOneUp) {
    struct Case {
        const char* name;
        Vector3 target, agent, expected;
    };
    const float d = 10.0f / std::sqrt(2.0f);
    for (const Case& c : {
             Case{"from the west", {0, 0, 0}, {-3, 0, 0}, {10, 1, 0}},
             Case{"from the north-east, height ignored", {1, 5, 1}, {2, -4, 2}, {-d, 1, -d}},
             Case{"on the target's spot", {2, 0, 2}, {2, 0, 2}, {0, 1, 0}},
             Case{"straight above", {0, 0, 0}, {0, 3, 0}, {0, 1, 0}},
             Case{"an agent infinitely far",
                  {0, 0, 0},
                  {std::numeric_limits<float>::infinity(), 0, 0},
                  {0, 1, 0}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(
            test_support::Near(GameplayUtilities::GetPushVector(c.target, c.agent), c.expected, 1e-3f));
    }
    GameObject* target = GameObject::Create("Target");
    EXPECT_TRUE(test_support::Near(GameplayUtilities::GetPushVector(target->transform(), nullptr),
                                   Vector3{0, 1, 0}, 1e-3f));
}

TEST_F(GameplayUtilitiesTest, PushEndStopsJustShortOfAWall) {
    // The face at 5.5 less the radius 0.5 allows 5 units of travel, and the end is kept 0.01 short
    // of that: 4.99.
    Wall(5.5f);
    platform::LogCapture log;
    // The capsule's front reaches the wall after 5 units of a 10.05 long push.
    const Vector3 end =
        GameplayUtilities::GetSafePushPosition({0, 0, 0}, {10.05f, 0, 0}, kRadius, kHeight, kWallMask);
    EXPECT_TRUE(test_support::Near(end, Vector3{4.99f, 0, 0}, 1e-3f));
    EXPECT_TRUE(log.Contains("Safe distance Wall: 4.99"));

    // The knock-back's own vector, 1 up: the end still keeps the capsule outside the wall.
    const Vector3 push = GameplayUtilities::GetPushVector(Vector3{0, 0, 0}, Vector3{-1, 0, 0});
    const Vector3 up = GameplayUtilities::GetSafePushPosition({0, 0, 0}, push, kRadius, kHeight, kWallMask);
    // The push now slopes, so the exact end is not compared; what must hold is that the side stays
    // out of the wall and that height and distance shrink together, at 1 to 10.
    EXPECT_LE(up.x + kRadius, 5.5f);
    EXPECT_GT(up.x, 4.9f);
    EXPECT_NEAR(up.y / up.x, 0.1f, 1e-3f) << "along the push";
}

TEST_F(GameplayUtilitiesTest, PushEndIsTheWholePushWhenNothingOfTheMaskIsInTheWay) {
    // Layer 3 is not in the mask, so the same wall is passed over and the end is start plus push:
    // (1 + 10, 0 + 1, 1 + 0).
    Wall(5.5f, /*layer=*/3);
    EXPECT_TRUE(test_support::Near(
        GameplayUtilities::GetSafePushPosition({1, 0, 1}, {10, 1, 0}, kRadius, kHeight, kWallMask),
        Vector3{11, 1, 1}, 1e-3f));
}

TEST_F(GameplayUtilitiesTest, PushNeverGoesThroughAWallTheBodyAlreadyTouches) {
    Wall(kRadius);  // the capsule's side rests on the wall
    const Vector3 end =
        GameplayUtilities::GetSafePushPosition({0, 0, 0}, {10, 1, 0}, kRadius, kHeight, kWallMask);
    EXPECT_LE(end.x, 0.0f + 1e-4f);
    // With no room at all, taking off the 0.01 gap would give -0.01 and move the body backwards,
    // so the distance has to stop at zero.
    EXPECT_GE(end.x, -1e-4f) << "never behind the start either";
}

// One bad component is enough, sideways or vertical, infinite or NaN: the start comes back
// unchanged, and no such value gets into a position.
TEST_F(GameplayUtilitiesTest, PushThatIsNotFiniteEndsWhereItStarts) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(test_support::Near(
        GameplayUtilities::GetSafePushPosition({1, 2, 3}, {inf, 1, 0}, kRadius, kHeight, kWallMask),
        Vector3{1, 2, 3}, 1e-3f));
    EXPECT_TRUE(test_support::Near(
        GameplayUtilities::GetSafePushPosition({1, 2, 3}, {0, nan, 0}, kRadius, kHeight, kWallMask),
        Vector3{1, 2, 3}, 1e-3f));
}

TEST_F(GameplayUtilitiesTest, SlideReachesTheEndAtItsSpeedAndReportsOnce) {
    GameObject* bot = GameObject::Create("Bot");
    GameplayUtilities::PushTo(bot->transform(), {5, 0, 0}, 25.0f, [this] { journal.push_back("done"); });
    rt.Run(5);  // 0.1 s: 2.5 units
    EXPECT_TRUE(journal.empty());
    // Kept well below the 2.5 of an even pace, so the check does not depend on how the speed is
    // spread over the slide.
    EXPECT_GT(bot->transform()->position().x, 1.0f);
    // Makes 0.3 s in all, past the 5 / 25 = 0.2 s that the slide takes.
    rt.Run(10);
    EXPECT_TRUE(test_support::Near(bot->transform()->position(), Vector3{5, 0, 0}, 1e-3f));
    // Runs on after the arrival to show that the callback does not fire a second time.
    rt.Run(20);
    EXPECT_EQ(journal, std::vector<std::string>{"done"});
}

TEST_F(GameplayUtilitiesTest, SlideWithoutSpeedArrivesAtOnceAndOneWhoseBodyGoesEndsWithIt) {
    GameObject* bot = GameObject::Create("Bot");
    // None of these speeds gives a usable duration. The body is set at the end and the callback
    // run inside the call, with no tween left behind.
    for (float speed : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(speed);
        journal.clear();
        bot->transform()->SetPosition({0, 0, 0});
        GameplayUtilities::PushTo(bot->transform(), {0, 1, 4}, speed, [this] { journal.push_back("done"); });
        EXPECT_TRUE(test_support::Near(bot->transform()->position(), Vector3{0, 1, 4}, 1e-4f));
        EXPECT_EQ(journal, std::vector<std::string>{"done"});
        EXPECT_EQ(platform::Tween::ActiveCount(), 0);
    }
    GameplayUtilities::PushTo(bot->transform(), {20, 0, 0}, 10.0f, [this] { journal.push_back("gone"); });
    rt.Run(5);
    platform::Destroy(bot);
    // The slide of about 20.4 units would take 2.04 s and 2.1 s have passed by now, so a tween
    // still alive would have reported. The one "done" is from the loop's last round.
    rt.Run(100);
    EXPECT_EQ(platform::Tween::ActiveCount(), 0);
    EXPECT_EQ(journal, std::vector<std::string>{"done"}) << "nothing reports for a body that is gone";
}

TEST_F(GameplayUtilitiesTest, TeleportOrDeactivationStopsTheSlideWhereItWasPut) {
    GameObject* bot = GameObject::Create("Bot");
    GameplayUtilities::PushTo(bot->transform(), {10, 0, 0}, 10.0f,
                              [this] { journal.push_back("teleported"); });
    rt.Run(5);
    // Writing the position from outside is enough to cut the slide. Its callback still runs,
    // unlike that of a slide whose body is destroyed.
    bot->transform()->SetPosition({-20, 0, 7});  // a respawn while still sliding
    rt.Run(100);
    EXPECT_TRUE(test_support::Near(bot->transform()->position(), Vector3{-20, 0, 7}, 1e-3f));
    EXPECT_EQ(journal, std::vector<std::string>{"teleported"});

    GameplayUtilities::PushTo(bot->transform(), {0, 0, 7}, 10.0f,
                              [this] { journal.push_back("deactivated"); });
    rt.Run(5);
    bot->SetActive(false);
    // Read after the deactivation, so any later movement by the slide would show as a difference.
    const Vector3 stopped = bot->transform()->position();
    rt.Run(100);
    EXPECT_TRUE(test_support::Near(bot->transform()->position(), stopped, 1e-3f));
    EXPECT_EQ(journal, (std::vector<std::string>{"teleported", "deactivated"}));
    EXPECT_EQ(platform::Tween::ActiveCount(), 0);
}

TEST_F(GameplayUtilitiesTest, NewerPushReplacesTheRunningOne) {
    GameObject* bot = GameObject::Create("Bot");
    GameplayUtilities::PushTo(bot->transform(), {10, 0, 0}, 10.0f, [this] { journal.push_back("first"); });
    rt.Run(5);
    // The replaced slide drops its callback without running it, so whoever waits on the first push
    // hears nothing. The mover's Move differs here: it runs the callback of the push it cuts
    // short.
    GameplayUtilities::PushTo(bot->transform(), {0, 0, -3}, 10.0f, [this] { journal.push_back("second"); });
    rt.Run(100);
    EXPECT_TRUE(test_support::Near(bot->transform()->position(), Vector3{0, 0, -3}, 1e-3f));
    EXPECT_EQ(journal, std::vector<std::string>{"second"});
}

}  // namespace
