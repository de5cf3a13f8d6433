// The course world in the game as it boots: its side view held over two overlapping entry areas and the
// plane it holds the player to, the rail hall's camera and its see-through pillars, a world load from the
// middle of a slide, a side view, a ride on a platform or the rail hall leaving nothing of it behind, and the
// see-through scenery of both worlds wired to the camera's sweep.

#include <functional>
#include <memory>
#include <string>

#include "characters/player/PlayerVXT.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraCollider.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Matchers.h"
#include "world_objects/camera/CameraBlockObjectVXT.h"
#include "world_objects/camera/CameraBlockRaycasterVXT.h"
#include "world_objects/camera/VirtualCameraControllerVXT.h"
#include "world_objects/trigger/GroupPlayerTriggerAreaVXT.h"

namespace {

using platform::GameObject;
using platform::Vector3;
using test_support::Near;

class CourseWorldTest : public test_support::GameTest {
  protected:
    CourseWorldTest() : GameTest(1.0 / 60.0) {}

    Vector3 Position() const { return player->transform()->position(); }
    static VirtualCameraControllerVXT* Cameras() { return VirtualCameraControllerVXT::Ins(); }
    static float FollowDistance() {
        return Cameras()->cameras.front()->GetComponent<platform::CameraFollow>()->cameraDistance;
    }
};

TEST_F(CourseWorldTest, TheSideViewHoldsOverBothEntryAreasAndItsPlane) {
    StartInTheCourse();
    if (HasFatalFailure()) return;
    auto* entry = GameObject::Find("Side View Entry")->GetComponent<GroupPlayerTriggerAreaVXT>();
    ASSERT_NE(entry, nullptr);
    int enters = 0, exits = 0;
    auto in = entry->OnPlayerEnterGroup.Subscribe([&](PlayerVXT*) { ++enters; });
    auto out = entry->OnPlayerExitGroup.Subscribe([&](PlayerVXT*) { ++exits; });
    const float base = FollowDistance();

    Park({0, 0.05f, 142});  // area A
    rt->Run(2);
    EXPECT_TRUE(player->isInZone2D);
    EXPECT_TRUE(player->Rotator()->isLocked);
    EXPECT_FLOAT_EQ(FollowDistance(), 12.0f);
    // Off the plane and pushed every way: the player is pulled back onto it and walks along it only.
    Park({1.2f, 0.05f, 142});
    Walk({1, 1}, 1.0);
    EXPECT_NEAR(Position().x, 0.0f, 0.05f) << "back on the plane";
    EXPECT_NEAR(Position().z, 145.5f, 0.3f) << "the stick's x walks the corridor, its y does nothing";
    for (float z : {158.0f, 166.0f}) {  // both areas, then B alone
        Park({0, 0.85f, z});
        rt->Run(2);
        EXPECT_TRUE(player->isInZone2D) << z;
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    Park({0, 0.05f, 137});  // back on the platforms' far edge: out of both
    rt->Run(2);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(player->isInZone2D);
    EXPECT_FALSE(player->Rotator()->isLocked);
    EXPECT_FLOAT_EQ(FollowDistance(), base);
}

TEST_F(CourseWorldTest, TheRailHallsCameraRidesBesideThePlayerSeesThroughItsPillarsAndHandsItsAngleBack) {
    StartInTheCourse();
    if (HasFatalFailure()) return;
    auto* rail = GameObject::Find("Rail Camera")->GetComponent<platform::VirtualCamera>();
    auto* brain = GameObject::Find("Main Camera")->GetComponent<platform::CameraBrain>();
    ASSERT_TRUE(rail && brain);
    ASSERT_FALSE(rail->enabled());

    Park({0, 0.05f, 186});
    rt->Run(Frames(1.0));
    EXPECT_TRUE(Cameras()->isDisabled());
    EXPECT_EQ(brain->ActiveVirtualCamera(), rail);
    const Vector3 camera = brain->transform()->position();
    EXPECT_GT(camera.x, 10.0f) << "on the rail beside the hall";
    EXPECT_NEAR(camera.z, 186.0f, 1.0f) << "beside the player, the rail bowing out";
    const Vector3 toPlayer = (Position() + Vector3(0, 1, 0) - camera).Normalized();
    EXPECT_GT(Vector3::Dot(brain->transform()->forward(), toPlayer), 0.98f) << "looking at the player";

    // The pillar between the rail and the player is see-through; the others are not.
    Park({0, 0.05f, 194});
    rt->Run(Frames(0.5));
    auto look = [](const char* pillar) {
        return GameObject::Find(pillar)->GetComponent<platform::Renderer>()->sharedMaterial()->name();
    };
    EXPECT_EQ(look("Pillar 3"), "PillarClear") << "at z 194, right between";
    EXPECT_EQ(look("Pillar 1"), "Pillar");
    Park({0, 0.05f, 206});
    rt->Run(Frames(0.5));
    EXPECT_EQ(look("Pillar 3"), "Pillar") << "back once the player has moved on";
    EXPECT_EQ(look("Pillar 5"), "PillarClear");

    const Vector3 view = brain->transform()->eulerAngles();
    Park({0, 0.05f, 221.6f});  // past the hall's end
    rt->Run(2);
    EXPECT_FALSE(Cameras()->isDisabled());
    EXPECT_FALSE(rail->enabled());
    EXPECT_NEAR(player->Rotator()->targetAngle.y, view.y, 3.0f) << "the pivot takes the rail's angle";
    rt->Run(Frames(1.0));
    EXPECT_NE(brain->ActiveVirtualCamera(), rail);
    EXPECT_NEAR(brain->transform()->eulerAngles().y, view.y, 5.0f) << "and the view stays where it was";
}

TEST_F(CourseWorldTest, AWorldLoadFromASlideASideViewARideOrTheRailHallLeavesNothingOfItBehind) {
    StartInTheCourse();
    if (HasFatalFailure()) return;
    const float base = Cameras()->baseDistance;
    struct Case {
        const char* what;
        Vector3 at;
        std::function<bool(PlayerVXT*)> holds;
    };
    const Case cases[] = {
        {"on the slide", {0, 5.3f, 100}, [](PlayerVXT* p) { return p->SlideZoneCount > 0; }},
        {"in the side view", {0, 0.05f, 150}, [](PlayerVXT* p) { return p->isInZone2D; }},
        {"riding the ferry",
         {0, 0.6f, 0},
         [](PlayerVXT* p) { return p->transform()->parent()->gameObject()->name() == "Ferry"; }},
        {"in the rail hall", {0, 0.05f, 200}, [](PlayerVXT*) { return Cameras()->isDisabled(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector3 at = c.at;
        if (std::string(c.what) == "riding the ferry")
            at += GameObject::Find("Ferry")->transform()->position();
        Park(at);
        rt->Run(10);
        ASSERT_TRUE(c.holds(player)) << "set up";
        LoadWorld("world_town");
        if (HasFatalFailure()) return;
        EXPECT_EQ(player->SlideZoneCount, 0);
        EXPECT_FALSE(player->isInZone2D);
        EXPECT_FALSE(player->Rotator()->isLocked) << "a free camera";
        EXPECT_FLOAT_EQ(FollowDistance(), base);
        EXPECT_FALSE(Cameras()->isDisabled());
        EXPECT_EQ(player->transform()->parent(), GameplayManagerVXT::Ins()->transform());
        EXPECT_TRUE(player->IsActivated);
        player->Jump();
        rt->Run(3);
        EXPECT_GT(player->JumpCount(), 0) << "jumps again: no slide holds it";
        rt->Run(Frames(1.0));
        LoadWorld("world_course");
        if (HasFatalFailure()) return;
    }
}

// In both worlds every see-through object can be seen through: a renderer and both material lists, on the
// layer the main camera's sweep looks at and the following cameras' wall checks pass over.
TEST_F(CourseWorldTest, SeeThroughSceneryInBothWorldsIsSweptAndNeverStopsTheCamera) {
    StartReturning();
    if (HasFatalFailure()) return;
    auto* sweep = GameObject::Find("Main Camera")->GetComponent<CameraBlockRaycasterVXT>();
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->controller.Get(), player->GetMover()->Controller());
    for (const auto& cam : Cameras()->cameras) {
        const auto* wallCheck = cam->GetComponent<platform::CameraCollider>();
        ASSERT_NE(wallCheck, nullptr);
        EXPECT_EQ(wallCheck->collideAgainst & sweep->layer, 0) << "the camera must not stop in front of it";
    }
    for (const char* world : {"world_town", "world_course"}) {
        SCOPED_TRACE(world);
        if (WorldLoaderVXT::Ins()->currentWorld()->ID != world) LoadWorld(world);
        if (HasFatalFailure()) return;
        int seen = 0;
        for (const CameraBlockObjectVXT* o : platform::FindObjectsOfType<CameraBlockObjectVXT>()) {
            SCOPED_TRACE(o->gameObject()->name());
            ++seen;
            EXPECT_NE(o->_renderer.Get(), nullptr);
            EXPECT_FALSE(o->defaultMaterials.empty());
            EXPECT_FALSE(o->transparentMaterials.empty());
            EXPECT_NE(sweep->layer & (1 << o->gameObject()->layer()), 0);
            EXPECT_NE(o->GetComponent<platform::Collider>(), nullptr) << "the sweep finds it by its collider";
        }
        EXPECT_GE(seen, 5) << "houses, walls, pillars";
    }
}

}  // namespace
