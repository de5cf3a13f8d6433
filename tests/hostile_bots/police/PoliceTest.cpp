// Police on the small floor, for what the course's yard cannot stage: the templates as content builds them,
// a police without guard points, a failed mesh sample, and hits whose action ends without its hit event.

#include <cmath>
#include <string>

#include "hostile_bots/police/ChaseStateVXT.h"
#include "hostile_bots/police/GuardStateVXT.h"
#include "hostile_bots/police/ShooterPoliceVXT.h"
#include "platform/core/Time.h"
#include "tests/hostile_bots/police/PoliceFixture.h"
#include "tests/support/Matchers.h"
#include "tests/support/SceneQueries.h"

namespace hostile_bots::testing {
namespace {

using platform::Vector3;
using test_support::InState;
using test_support::Near;

TEST_F(PoliceTest, TheTemplatesBuildAPoliceWithItsModelChaseEffectSoundsAndAnAttackThatHits) {
    Post post = MakePolice({{-6, 0, -6}, {6, 0, -6}});
    PoliceBotVXT* bot = post.bot;
    ASSERT_NE(bot, nullptr);
    EXPECT_GT(bot->TimeToCatch, 0.0f);
    EXPECT_GT(bot->attackForce, 0.0f);
    ASSERT_TRUE(bot->voiceSound && bot->attackSound && bot->dieSound);
    ASSERT_NE(bot->health.Get(), nullptr);
    ASSERT_NE(bot->Model(), nullptr);
    ASSERT_NE(bot->ChasingGroup.Get(), nullptr);
    EXPECT_FALSE(bot->ChasingGroup->activeSelf()) << "hidden until it chases";
    EXPECT_TRUE(bot->IsActive) << "ready by default";
    EXPECT_TRUE(InState(bot, "GuardStateVXT"));

    // The attack's clip raises its hit event inside the action.
    int hits = 0;
    bot->Model()->Animator()->Action(
        ActionType::Attack, nullptr, [&] { ++hits; }, nullptr);
    RunSeconds(1.0);
    EXPECT_EQ(hits, 1);

    for (const char* templ : {"Prefabs/HostileBots/ShooterPolice", "Prefabs/HostileBots/ShooterModel"}) {
        SCOPED_TRACE(templ);
        platform::GameObject* go = Build(templ, {0, 0, 8});
        ASSERT_NE(go, nullptr);
        Wake();
        if (auto* shooter = go->GetComponent<ShooterPoliceVXT>()) {
            EXPECT_TRUE(shooter->bulletTemplate && shooter->shootPoint.Get());
        }
    }
}

TEST_F(PoliceTest, WithoutGuardPointsItStandsStillAndStillChases) {
    Post post =
        MakePolice("Prefabs/HostileBots/Police", {}, 20.0f, [](PoliceBotVXT* bot) { bot->TimeToCatch = 1; });
    PoliceBotVXT* bot = post.bot;
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(post.patrol->GetSequencePoint(), nullptr);
    EXPECT_EQ(post.patrol->GetRandomPoint(), nullptr);
    EXPECT_EQ(post.patrol->DefaultPoint(), nullptr);
    const Vector3 start = bot->transform()->position();
    RunSeconds(5.0);
    EXPECT_TRUE(Near(bot->transform()->position(), start, 0.05f));
    EXPECT_TRUE(InState(bot, "GuardStateVXT"));

    Place({4, 0, 4});
    RunSeconds(1.5);
    EXPECT_TRUE(InState(bot, "ChaseStateVXT"));
}

TEST_F(PoliceTest, APlayerWithNoMeshPointNearIsNeverADestination) {
    Post post = MakePolice("Prefabs/HostileBots/Police", {{-6, 0, -6}, {6, 0, -6}}, 40.0f,
                           [](PoliceBotVXT* bot) { bot->TimeToCatch = 0.5f; });
    PoliceBotVXT* bot = post.bot;
    ASSERT_NE(bot, nullptr);
    Place({4, 0, 4});
    RunSeconds(1.0);
    ASSERT_TRUE(InState(bot, "ChaseStateVXT"));
    // On a pillar 2.5 above the floor (not part of the mesh), still inside the area: no mesh point lies
    // within the sample distance of 2.
    test_support::Box("Pillar", {12, 1.25f, 12}, {2, 2.5f, 2});
    Place({12, 2.5f, 12});
    ASSERT_EQ(bot->ChasePlayer(), player);
    RunSeconds(3.0);
    EXPECT_FALSE(bot->canMoveToPlayer);
    EXPECT_TRUE(std::isfinite(bot->PlayerPosition.x));
    EXPECT_TRUE(InState(bot, "GuardStateVXT")) << "it went back to guarding";
    EXPECT_FALSE(Near(bot->AgentController()->Agent()->destination(), Vector3(12, 2.5f, 12), 3.0f));
}

TEST_F(PoliceTest, AHitWhoseActionEndsWithoutItsEventDoesNotStallTheChase) {
    struct Case {
        const char* name;
        float attackTime;  // the action's length; the clip's hit event comes at 0.3 s
        bool cutShort;     // the running action is cancelled while the bot lives
        double retry;      // by then the next hit is under way
    };
    for (const Case& c : {Case{"a clip that ends before its event", 0.2f, false, 0.25},
                          Case{"an action cut short while alive", 0.6f, true, 0.1}}) {
        SCOPED_TRACE(c.name);
        Post post = MakePolice("Prefabs/HostileBots/Police", {{-6, 0, -6}, {6, 0, -6}}, 30.0f,
                               [&](PoliceBotVXT* bot) { bot->TimeToCatch = 0.5f; });
        PoliceBotVXT* bot = post.bot;
        ASSERT_NE(bot, nullptr);
        CharacterAnimatorVXT* animator = bot->Model()->Animator();
        animator->actionTime[0] = c.attackTime;
        Place({-4, 0, -4});
        ASSERT_TRUE(rt.RunUntil([&] { return bot->isAttacking; }, 600));
        if (c.cutShort) animator->CancelAction();
        RunSeconds(c.retry);
        EXPECT_TRUE(InState(bot, "ChaseStateVXT"));
        EXPECT_TRUE(bot->isAttacking) << "it tried again";
        EXPECT_TRUE(animator->IsDoingAction());
        RunSeconds(1.0);
        if (c.cutShort) {
            EXPECT_GE(Played("audio/shove"), 1) << "a later hit lands";
        } else {
            EXPECT_EQ(Played("audio/shove"), 0) << "no hit without the event";
        }
        Place({15, 0, 15});
        platform::Destroy(holder);
        platform::Destroy(post.area->gameObject());
        rt.Step();
    }
}

}  // namespace
}  // namespace hostile_bots::testing
