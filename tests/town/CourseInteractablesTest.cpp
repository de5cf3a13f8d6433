// The course's interactables in the game as it boots, used as a person uses them (E at each one's button):
// the hall's door, the gate's lamps and its sleeping police, the storeroom's locked door and the remembered
// side door, the button in the annex behind it, a crate's coins flying home, the training post, the treasure
// chest; none of them moves money, and a new load of the course keeps what is remembered.

#include <memory>
#include <string>

#include "characters/health/HealthVXT.h"
#include "characters/player/PlayerVXT.h"
#include "framework/extensions/PrefsExtension.h"
#include "hostile_bots/police/PoliceBotVXT.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputEvent.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SceneQueries.h"
#include "world_objects/interact/AttackableBoxQOF.h"
#include "world_objects/interact/AttackableVXT.h"
#include "world_objects/interact/DoorVXT.h"

namespace {

using platform::GameObject;
using platform::InputEvent;
using platform::Quaternion;
using platform::Vector3;
using test_support::CoinsInFlight;
using test_support::FindPath;
using test_support::Shown;

class CourseInteractablesTest : public test_support::GameTest {
  protected:
    CourseInteractablesTest() : GameTest(1.0 / 60.0) {}

    void Place(Vector3 at) {
        player->SetPosition(at, Quaternion::Identity());
        rt->Run(3);
    }
    // E pressed for a frame where the player stands.
    void UseAt(Vector3 at) {
        Place(at);
        input->Push(InputEvent::KeyboardPresent(true));
        input->Push(InputEvent::KeyDown(platform::Key::E));
        rt->Step();
        input->Push(InputEvent::KeyUp(platform::Key::E));
        rt->Step();
    }
    static float Yaw(const char* door) {
        const GameObject* go = FindPath(door);
        if (!go) {
            ADD_FAILURE() << "no " << door;
            return 999.0f;
        }
        return test_support::LocalYaw(*go);
    }
};

TEST_F(CourseInteractablesTest, ThePlayerUsesEveryStationsThingsWithEAndTheCourseRemembersWhatItShould) {
    StartInTheCourse();
    if (HasFatalFailure()) return;
    const auto course = WorldLoaderVXT::Ins()->currentWorld();
    const std::string moneyBefore = course->Money().ToString();

    // The hall's door swings away from the player, into the yard.
    UseAt({0, 0.05f, 220.5f});
    rt->Run(Frames(1.0));
    EXPECT_NEAR(Yaw("Hall Door/Hinge"), 90.0f, 1.0f);

    // The gate's lamps light while the player is at the gate.
    EXPECT_FALSE(Shown("Gate Lamp 1/Glow"));
    auto* gatePolice = FindPath("Gate Police")->GetComponent<PoliceBotVXT>();
    EXPECT_FALSE(gatePolice->IsActive);
    Place({0, 0.05f, 259});
    EXPECT_TRUE(Shown("Gate Lamp 1/Glow"));
    EXPECT_TRUE(gatePolice->IsActive) << "the gate's police wakes";
    Place({0, 0.05f, 240});
    EXPECT_FALSE(Shown("Gate Lamp 1/Glow"));
    EXPECT_FALSE(gatePolice->IsActive);

    // The storeroom's locked door rattles and stays shut; the side door across the yard opens.
    UseAt({-10.5f, 0.05f, 246});
    rt->Run(Frames(0.5));
    EXPECT_NEAR(Yaw("Storeroom Door/Hinge"), 0.0f, 0.5f);
    UseAt({10.8f, 0.05f, 250});
    rt->Run(Frames(1.0));
    EXPECT_NEAR(std::fabs(Yaw("Side Door/Hinge")), 90.0f, 1.0f);

    // The button in the annex behind the side door raises the bridge over its gap, which sinks again a while
    // later.
    GameObject* bridge = FindPath("Bridge");
    ASSERT_NE(bridge, nullptr);
    EXPECT_LT(bridge->transform()->position().y, -2.0f);
    UseAt({13.5f, 0.05f, 251.3f});
    rt->Run(Frames(1.6));
    EXPECT_NEAR(bridge->transform()->position().y, -0.2f, 0.05f);
    Place({17.5f, 0.5f, 250});
    rt->Run(Frames(0.5));
    EXPECT_NEAR(player->transform()->position().y, 0.0f, 0.1f) << "the raised bridge carries the player";
    rt->Run(Frames(12.0));
    EXPECT_LT(bridge->transform()->position().y, -2.0f);
    const float sunk = player->transform()->position().y;
    EXPECT_TRUE(sunk < -2.5f && sunk > -3.2f) << "down with the bridge, held in the gap at " << sunk;

    // A crate breaks and its two coins fly home, back to their pool on arrival.
    UseAt({-2.6f, 0.05f, 267.4f});
    EXPECT_FALSE(Shown("Crate West/Box"));
    EXPECT_FALSE(Shown("Crate West/Shell"));
    EXPECT_EQ(CoinsInFlight(), 2);
    rt->Run(Frames(3.0));
    EXPECT_EQ(CoinsInFlight(), 0);

    // The post heals a hit back after a while; three hits in a row knock it down.
    ASSERT_NE(FindPath("Training Post/Post"), nullptr);
    auto* post = FindPath("Training Post/Post")->GetComponent<AttackableVXT>();
    auto* health = post->health.Get();
    ASSERT_NE(health, nullptr);
    UseAt({2.8f, 0.05f, 270.6f});
    EXPECT_EQ(health->CurrentHP(), 2);
    rt->Run(Frames(2.5));
    EXPECT_EQ(health->CurrentHP(), 3);
    for (int i = 0; i < 3; ++i) {
        UseAt({2.8f, 0.05f, 270.6f});
        rt->Run(Frames(0.6));
    }
    EXPECT_FALSE(post->interactable);
    EXPECT_FALSE(health->IsAlive());

    // The chest is taken, for good.
    UseAt({-1.5f, 0.05f, 384.6f});
    EXPECT_FALSE(Shown("Treasure Chest/Chest"));
    EXPECT_TRUE(ZOVExtension::PrefsExtension::GetBool("loot_collected_course_treasure_chest", false));
    EXPECT_EQ(course->Money().ToString(), moneyBefore) << "doors, crates, coins and loot move no money";

    // The course loaded again: the chest stays gone, the remembered door open, the others shut.
    LoadWorld("world_course");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("Treasure Chest/Chest"));
    EXPECT_NEAR(std::fabs(Yaw("Side Door/Hinge")), 90.0f, 1.0f);
    EXPECT_NEAR(Yaw("Hall Door/Hinge"), 0.0f, 0.5f);
    EXPECT_TRUE(Shown("Crate West/Box"));
}

TEST_F(CourseInteractablesTest, TheAnnexsGapHoldsAPlayerWhoWalksOffItsFloorAnyWay) {
    // Down in the gap with the bridge sunk, walking each way for a while: along the floor, under the landing
    // and the far ledge (solid down to the floor), up the ramp; never out of the world.
    StartInTheCourse();
    if (HasFatalFailure()) return;
    const platform::Vector2 ways[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {0.7f, 0.7f}, {-0.7f, -0.7f}};
    for (const platform::Vector2 way : ways) {
        SCOPED_TRACE(testing::Message() << "stick " << way.x << "," << way.y);
        Place({17.5f, -2.9f, 248.5f});
        Walk(way, 3.0);
        const Vector3 at = player->transform()->position();
        EXPECT_GT(at.y, -3.2f) << "fell out of the gap at " << at.x << "," << at.y << "," << at.z;
    }
}

}  // namespace
