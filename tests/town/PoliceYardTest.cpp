// The course's police yard in the game as it boots, seeded and headless: the rounds of its police, when they
// chase and when they leave a player alone, the shove of a landed hit (and none from a police dying in its
// hit), the tower's bullets, and the replay that puts the living police back at their first guard point.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "characters/player/PlayerVXT.h"
#include "hostile_bots/police/BasicBulletVXT.h"
#include "hostile_bots/police/GuardStateVXT.h"
#include "hostile_bots/police/PoliceBotVXT.h"
#include "hostile_bots/toggler/BotReadyTogglerVXT.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Matchers.h"
#include "tests/support/SceneQueries.h"

namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;
using test_support::InState;
using test_support::Near;

// Standing in the west police's watch only (not the tower's, the east's or the gate's).
const Vector3 kInWestWatch(-4, 0, 232);
// Standing in the tower's watch only, within its reach.
const Vector3 kInTowerWatch(4, 0, 228);
// At the base camp, out of the yard.
const Vector3 kAtCamp(-12, 0, -9);

class PoliceYardTest : public test_support::GameTest {
  protected:
    PoliceYardTest() : GameTest(1.0 / 60.0) {}

    // In play in the course as a returning player, standing at the base camp.
    void StartInTheCourse() {
        GameTest::StartInTheCourse();
        if (HasFatalFailure()) return;
        for (const char* name : {"West Police", "East Police", "Tower Police", "Gate Police"}) {
            GameObject* go = GameObject::Find(name);
            ASSERT_NE(go, nullptr) << name;
            police.push_back(go->GetComponent<PoliceBotVXT>());
            ASSERT_NE(police.back(), nullptr) << name;
        }
    }
    PoliceBotVXT* West() const { return police[0]; }
    PoliceBotVXT* East() const { return police[1]; }
    PoliceBotVXT* Tower() const { return police[2]; }
    PoliceBotVXT* Gate() const { return police[3]; }

    void Place(Vector3 at) {
        player->SetPosition(at + Vector3(0, 0.05f, 0), Quaternion::Identity());
        rt->Step();
    }
    static bool Chasing(const PoliceBotVXT* bot) { return InState(bot, "ChaseStateVXT"); }
    static GuardStateVXT* Guard(const PoliceBotVXT* bot) {
        return dynamic_cast<GuardStateVXT*>(bot->stateMachine->CurrentState);
    }
    static int Played(const std::string& clip) {
        return platform::AudioSystem::Current().recording()->StartCount(clip);
    }
    // Frames until `done`, at most `seconds`; whether it came.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        return rt->RunUntil(done, Frames(seconds));
    }

    std::vector<PoliceBotVXT*> police;
};

TEST_F(PoliceYardTest, ThePoliceWalkTheirRoundsBThenCThenAStoppingAtEachAndAReplayPutsTheLivingBack) {
    StartInTheCourse();
    if (HasFatalFailure()) return;
    PoliceBotVXT* bot = West();
    EXPECT_FALSE(Gate()->IsActive) << "the gate's police sleeps";
    EXPECT_TRUE(West()->IsActive && East()->IsActive && Tower()->IsActive);

    struct Leg {
        std::string point;
        float reached = -1.0f;
        float left = -1.0f;
    };
    std::vector<Leg> legs;
    for (int frame = 0; frame < Frames(24.0) && legs.size() < 4; ++frame) {
        rt->Step();
        GuardStateVXT* guard = Guard(bot);
        ASSERT_NE(guard, nullptr) << "guarding all along";
        const std::string point = guard->guardPoint.Get() ? guard->guardPoint->gameObject()->name() : "";
        if (legs.empty() || legs.back().point != point) {
            if (!legs.empty()) legs.back().left = platform::Time::time();
            legs.push_back({point});
        }
        if (guard->isReachGuardPoint && legs.back().reached < 0.0f) legs.back().reached = guard->timeReach;
    }
    ASSERT_EQ(legs.size(), 4u);
    const char* order[] = {"West Guard Point B", "West Guard Point C", "West Guard Point A"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(legs[i].point, order[i]);
        ASSERT_GE(legs[i].reached, 0.0f) << "reached";
        EXPECT_NEAR(legs[i].left - legs[i].reached, bot->TimeChangeGuardPoint, 0.05f) << "its stop";
    }
    EXPECT_EQ(legs[3].point, "West Guard Point B") << "and round again";

    // The east police dies where it walks; a replay takes the others back to their first point.
    HealthVXT* health = East()->health.Get();
    health->TakeDamage(health->maxHP, nullptr);
    rt->Run(Frames(1.0));
    ASSERT_FALSE(East()->IsAlive());
    const Vector3 fallen = East()->transform()->position();
    GameplayManagerVXT::Ins()->Replay();
    rt->Step();
    // (An agent stands a little above the floor it walks, on its mesh.)
    EXPECT_TRUE(Near(West()->transform()->position(), Vector3(-8, 0, 229), 0.2f));
    EXPECT_TRUE(Near(Tower()->transform()->position(), Vector3(9, 3, 231), 0.2f));
    EXPECT_TRUE(Near(Gate()->transform()->position(), Vector3(0, 0, 261), 0.2f));
    EXPECT_TRUE(Near(East()->transform()->position(), fallen, 0.01f)) << "the dead one's agent is off";
    EXPECT_TRUE(InState(East(), "PoliceIdleStateVXT"));
}

TEST_F(PoliceYardTest, APoliceChasesTimeToCatchAfterTheEntryShovesWithBonkAndDyingInItsHitDoesNeither) {
    StartInTheCourse();
    if (HasFatalFailure()) return;
    PoliceBotVXT* bot = West();
    Place(kInWestWatch);
    ASSERT_EQ(bot->ChasePlayer(), player);
    const float entered = bot->lastTimePlayerEnter;
    EXPECT_NEAR(entered, platform::Time::time(), 0.02f);
    ASSERT_TRUE(RunUntil([&] { return Chasing(bot); }, 5.0));
    EXPECT_GE(platform::Time::time(), entered + bot->TimeToCatch) << "not before";
    EXPECT_LE(platform::Time::time(), entered + bot->TimeToCatch + 0.05f) << "at once after";

    // The landed hit: a shove of attackForce away from the police, its own sound and Bonk.
    const int shoves = Played("audio/shove"), bonks = Played("audio/hit");
    Vector3 away;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (bot->isAttacking) away = player->transform()->position() - bot->transform()->position();
            return Played("audio/shove") > shoves;
        },
        10.0));
    EXPECT_EQ(Played("audio/hit"), bonks + 1);
    const Vector3 force = player->GetMover()->envForce();
    away.y = 0.0f;
    EXPECT_FLOAT_EQ(force.y, 0.0f);
    EXPECT_GT(Vector3::Dot(force.Normalized(), away.Normalized()), 0.98f) << "away from the police";
    EXPECT_LE(force.Magnitude(), bot->attackForce + 0.01f);
    EXPECT_GT(force.Magnitude(), bot->attackForce * 0.8f) << "a frame's fading at most";

    // The next hit, with the police dying in it: no shove, no sound, and it lies idle.
    Place(kInWestWatch);
    ASSERT_TRUE(RunUntil([&] { return bot->isAttacking; }, 10.0));
    const int shovesBefore = Played("audio/shove"), bonksBefore = Played("audio/hit");
    const Vector3 push = player->GetMover()->envForce();
    HealthVXT* health = bot->health.Get();
    health->TakeDamage(health->maxHP, nullptr);
    rt->Run(Frames(2.0));
    EXPECT_FALSE(bot->IsAlive());
    EXPECT_EQ(Played("audio/shove"), shovesBefore);
    EXPECT_EQ(Played("audio/hit"), bonksBefore);
    EXPECT_LE(player->GetMover()->envForce().Magnitude(), push.Magnitude()) << "nothing added";
    EXPECT_TRUE(bot->isAttacking) << "kept, as the idle state never reads it";
    EXPECT_TRUE(InState(bot, "PoliceIdleStateVXT"));
}

TEST_F(PoliceYardTest, AShieldedOrInvisiblePlayerOrOneOutOfTheMeshsReachIsLeftAlone) {
    StartInTheCourse();
    if (HasFatalFailure()) return;
    PoliceBotVXT* bot = West();
    // A crate in the west watch, 2.6 high: the mesh beneath it lies beyond the sample distance of its top.
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition(Vector3(-4, 1.3f, 236));
    crate->AddComponent<platform::BoxCollider>()->size = Vector3(2, 2.6f, 2);
    struct Case {
        const char* what;
        Vector3 at;
        bool PlayerVXT::*flag;  // none: the crate
    };
    const Case cases[] = {
        {"shielded", kInWestWatch, &PlayerVXT::IsUsingShield},
        {"invisible", kInWestWatch, &PlayerVXT::IsInvisible},
        {"on the crate", Vector3(-4, 2.6f, 236), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(kAtCamp);
        if (c.flag) player->*c.flag = true;
        Place(c.at);
        ASSERT_EQ(bot->ChasePlayer(), player);
        const int shoves = Played("audio/shove");
        rt->Run(Frames(bot->TimeToCatch + 2.0));
        EXPECT_FALSE(Chasing(bot));
        EXPECT_EQ(Played("audio/shove"), shoves);
        if (!c.flag) {
            EXPECT_FALSE(bot->canMoveToPlayer);
            continue;
        }
        // The flag off, the chase starts; on again, the police goes back to its round at once.
        player->*c.flag = false;
        ASSERT_TRUE(RunUntil([&] { return Chasing(bot); }, 1.0));
        player->*c.flag = true;
        rt->Step();
        EXPECT_TRUE(InState(bot, "GuardStateVXT"));
        EXPECT_FALSE(bot->ChasingGroup->activeSelf()) << "the chase effect hidden";
        player->*c.flag = false;
    }
}

TEST_F(PoliceYardTest, TheTowersPoliceFiresOneBulletPerLandedHitAtThePlayersChestRecycledAfterItsWait) {
    StartInTheCourse();
    if (HasFatalFailure()) return;
    for (PoliceBotVXT* other : {West(), East()}) other->Deactive();  // only the tower's hits land
    Place(kInTowerWatch);
    struct Shot {
        Vector3 aim;     // the player's feet + 1 at the hit
        Vector3 landed;  // where the bullet arrived
        float arrived = -1.0f;
        float recycled = -1.0f;
    };
    // The pool hands the same bullets out again: each flight is a shot of its own.
    struct Tracked {
        platform::Handle<BasicBulletVXT> bullet;
        bool wasFlying = false;
        int shot = -1;
    };
    std::vector<Shot> shots;
    std::vector<Tracked> bullets;
    int hits = 0;
    int shoves = Played("audio/shove");
    for (int frame = 0; frame < Frames(10.0); ++frame) {
        // Shoved off, the player steps back into the tower's reach.
        if ((player->transform()->position() - kInTowerWatch).Magnitude() > 3.0f) Place(kInTowerWatch);
        const Vector3 feet = player->transform()->position();
        rt->Step();
        hits += Played("audio/shove") - shoves;
        shoves = Played("audio/shove");
        for (BasicBulletVXT* b : platform::FindObjectsOfType<BasicBulletVXT>())
            if (std::none_of(bullets.begin(), bullets.end(),
                             [b](const Tracked& t) { return t.bullet.Get() == b; }))
                bullets.push_back({platform::Handle<BasicBulletVXT>(b)});
        for (Tracked& t : bullets) {
            BasicBulletVXT* b = t.bullet.Get();
            if (!b) continue;
            const bool flying = b->gameObject()->activeInHierarchy() && b->IsFlying();
            if (flying && !t.wasFlying) {
                t.shot = static_cast<int>(shots.size());
                shots.push_back({feet + Vector3(0, 1, 0), Vector3(), -1.0f, -1.0f});
            }
            t.wasFlying = flying;
            if (t.shot < 0) continue;
            Shot& shot = shots[static_cast<size_t>(t.shot)];
            if (shot.arrived < 0.0f && !flying) {
                shot.arrived = platform::Time::time();
                shot.landed = b->transform()->position();
            }
            if (shot.arrived >= 0.0f && shot.recycled < 0.0f && !b->gameObject()->activeSelf())
                shot.recycled = platform::Time::time();
        }
    }
    ASSERT_GE(hits, 2) << "the tower's police hit more than once";
    EXPECT_EQ(static_cast<int>(shots.size()), hits) << "one bullet per landed hit";
    for (const Shot& s : shots) {
        if (s.recycled < 0.0f) continue;  // the last may still be on its way
        EXPECT_TRUE(Near(s.landed, s.aim, 0.35f));
        EXPECT_NEAR(s.recycled - s.arrived, 0.5f, 0.05f);
    }
    EXPECT_GE(shots.front().recycled, 0.0f);
}

TEST_F(PoliceYardTest, TheGatesTogglerWakesItsSleepingPolice) {
    StartInTheCourse();
    if (HasFatalFailure()) return;
    auto* toggler = GameObject::Find("Gate Police Toggler")->GetComponent<BotReadyTogglerVXT>();
    ASSERT_NE(toggler, nullptr);
    ASSERT_EQ(toggler->bot.Get(), Gate());
    Place(Vector3(0, 0, 253.5));  // the gate's watch, short of the gate itself (which wakes it too)
    rt->Run(Frames(Gate()->TimeToCatch + 1.0));
    EXPECT_FALSE(Chasing(Gate())) << "asleep";
    const int voices = Played("audio/whistle");
    toggler->Open(nullptr);
    EXPECT_TRUE(Gate()->IsActive);
    EXPECT_GT(Played("audio/whistle"), voices) << "the chase starts at once with a voice line";
    EXPECT_TRUE(RunUntil([&] { return Chasing(Gate()); }, Gate()->TimeToCatch + 0.5));
}

}  // namespace
