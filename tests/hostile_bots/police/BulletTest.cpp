// Bullets and the shooting model: the flight at a speed (or at once), the recycling after arrival, a bullet
// whose world goes in flight, and the model's turn, shot and turn back.

#include <memory>
#include <string>

#include "framework/pool/PoolObjects.h"
#include "hostile_bots/police/BasicBulletVXT.h"
#include "hostile_bots/police/ShooterModelVXT.h"
#include "platform/core/Log.h"
#include "tests/hostile_bots/HostileBotsFixture.h"
#include "tests/support/Matchers.h"

namespace hostile_bots::testing {
namespace {

using platform::GameObject;
using platform::Vector3;
using test_support::Near;

class BulletTest : public HostileBotsTest {
  protected:
    // Seconds a bullet stays at its target before going back to the pool; the checks sit 0.05 s
    // either side of it.
    static constexpr float kRecycle = 0.5f;

    // The game's bullet template (its pool: "Police Bullet").
    static std::shared_ptr<platform::Prefab> Template() {
        return platform::Resources::LoadTemplate("Prefabs/HostileBots/Bullet");
    }
    static ZOVExtension::PoolObjects* Pool() { return ZOVExtension::PoolObjects::Ins(); }
};

TEST_F(BulletTest, ABulletFliesAtItsSpeedOrArrivesAtOnceAndIsRecycledAfterItsWait) {
    struct Case {
        const char* name;
        float speed;
        double flight;  // seconds from the shot to the arrival
    };
    for (const Case& c : {Case{"at 20 units a second", 20.0f, 0.5}, Case{"at speed 0", 0.0f, 0.0},
                          Case{"at a negative speed", -5.0f, 0.0}}) {
        SCOPED_TRACE(c.name);
        auto templ = Template();
        // A first shot from a point to itself serves to get hold of the pool's bullet. Once it is
        // parked its speed and wait can be changed, and the next Fire must return this same
        // instance for those values to count.
        BasicBulletVXT* bullet = BasicBulletVXT::Fire(templ, nullptr, {0, 1, 0}, {0, 1, 0});
        ASSERT_NE(bullet, nullptr);
        RunSeconds(1.0);  // parked again
        ASSERT_TRUE(bullet->IsInPool);
        bullet->speed = c.speed;
        bullet->timeRecyle = kRecycle;
        ASSERT_EQ(BasicBulletVXT::Fire(templ, nullptr, {0, 1, 0}, {10, 1, 0}), bullet) << "the pool's one";
        if (c.flight == 0.0) {
            // No frame has run since the shot, so Fire itself must have put the bullet at its
            // target.
            EXPECT_TRUE(Near(bullet->transform()->position(), {10, 1, 0}, 1e-4f)) << "at once";
        } else {
            RunSeconds(c.flight / 2);
            // At 20 units a second a frame covers a third of a unit, so the tolerance of 0.4
            // allows for one frame either way.
            EXPECT_TRUE(Near(bullet->transform()->position(), {5, 1, 0}, 0.4f)) << "half way at half time";
            EXPECT_TRUE(bullet->IsFlying());
            // The extra 0.02 s is a little over one frame, so that the arrival has been processed.
            // The wait is then checked at about 0.47 s and 0.57 s after arrival, around the 0.5 s
            // set.
            RunSeconds(c.flight / 2 + 0.02);
        }
        EXPECT_TRUE(Near(bullet->transform()->position(), {10, 1, 0}, 1e-3f));
        EXPECT_FALSE(bullet->IsFlying());
        RunSeconds(kRecycle - 0.05);
        EXPECT_FALSE(bullet->IsInPool) << "it waits there";
        RunSeconds(0.1);
        EXPECT_TRUE(bullet->IsInPool);
    }
}

TEST_F(BulletTest, ABulletRecycledOrGoneInFlightLeavesNothingBehind) {
    auto templ = Template();
    // Recycled in flight: its move ends with it, parked where it was.
    BasicBulletVXT* bullet = BasicBulletVXT::Fire(templ, nullptr, {0, 1, 0}, {30, 1, 0});
    ASSERT_NE(bullet, nullptr);
    RunSeconds(0.2);
    bullet->Recycle();
    // Taken right after the recycling, with no frame between. A move left running would carry the
    // bullet on towards x 30 during the next three seconds.
    const Vector3 parked = bullet->transform()->position();
    RunSeconds(3.0);
    EXPECT_TRUE(Near(bullet->transform()->position(), parked, 1e-4f));
    EXPECT_TRUE(bullet->IsInPool);

    // Destroyed with its world in flight: no move or wait runs on, the pool hands out a sound one.
    GameObject* world = GameObject::Create("World");
    platform::LogCapture log;
    BasicBulletVXT* lost = BasicBulletVXT::Fire(templ, world->transform(), {0, 1, 0}, {30, 1, 0});
    // The pool hands back the bullet recycled above, now under the world object. Destroying the
    // world therefore destroys the pool's one bullet, and neither pointer may be used afterwards.
    ASSERT_EQ(lost, bullet);
    RunSeconds(0.2);
    platform::Destroy(world);
    RunSeconds(3.0);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    // An empty result shows that the destroyed bullet was not put back in the pool, so the next
    // Fire has to supply a usable one.
    EXPECT_FALSE(Pool()->Dequeue("Police Bullet").Get()) << "nothing of it parked";
    BasicBulletVXT* next = BasicBulletVXT::Fire(templ, nullptr, {0, 1, 0}, {2, 1, 0});
    ASSERT_NE(next, nullptr);
    RunSeconds(2.0);
    EXPECT_TRUE(next->IsInPool);
}

TEST_F(BulletTest, TheShootingModelTurnsShootsAtItsHitAndTurnsBack) {
    GameObject* go = Build("Prefabs/HostileBots/ShooterModel", {0, 0, 0});
    ASSERT_NE(go, nullptr);
    Wake();
    RunSeconds(1.0);
    auto* shooter = go->GetComponent<ShooterModelVXT>();
    ASSERT_NE(shooter, nullptr);
    const platform::Quaternion facing = go->transform()->rotation();
    int finished = 0;
    shooter->Shoot({6, 0, 0}, [&] { ++finished; });
    // Checked without a frame in between: the turn and the shot's sound belong to the Shoot call
    // itself, while the bullet waits for the animation's hit.
    EXPECT_TRUE(Near(go->transform()->forward(), Vector3(1, 0, 0), 1e-3f)) << "facing the point";
    EXPECT_EQ(Played("audio/shot"), 1);
    RunSeconds(0.25);
    // Together with the check 0.1 s later this brackets the hit between 0.25 and 0.35 s after the
    // call.
    EXPECT_EQ(platform::FindObjectOfType<BasicBulletVXT>(), nullptr) << "not before the hit";
    RunSeconds(0.1);
    auto* bullet = platform::FindObjectOfType<BasicBulletVXT>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->IsFlying());
    RunSeconds(0.3);
    // By 0.65 s the callback has run exactly once, the model has its old rotation back, and the
    // bullet has reached the point given to Shoot.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(test_support::SameRotation(go->transform()->rotation(), facing, 1e-3f));
    EXPECT_TRUE(Near(bullet->transform()->position(), {6, 0, 0}, 1e-3f));
}

}  // namespace
}  // namespace hostile_bots::testing
