// Side views, the rail camera and see-through scenery under the player and the shared camera rig:
// overlapping entry areas of one side view, exit gates inside and outside it, a dolly stretch handing its
// angle back, and see-through objects marked by the camera's sweep.

#include <memory>
#include <string>
#include <vector>

#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraDollyTrack.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Camera.h"
#include "tests/support/CameraRig.h"
#include "tests/support/Matchers.h"
#include "tests/world_objects/ground/GroundFixture.h"
#include "world_objects/camera/CameraBlockObjectVXT.h"
#include "world_objects/camera/CameraBlockRaycasterVXT.h"
#include "world_objects/camera/VirtualCameraControllerVXT.h"
#include "world_objects/trigger/GroupPlayerTriggerAreaVXT.h"
#include "world_objects/zone/EnableDollyTriggerVXT.h"
#include "world_objects/zone/EnterZone2DTriggerVXT.h"
#include "world_objects/zone/ExitZone2DTriggerVXT.h"
#include "world_objects/zone/Zone2DVXT.h"

namespace world_objects::testing {
namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

// Angles and camera spots to a twentieth of a unit.
::testing::AssertionResult Near(Vector3 a, Vector3 b) {
    return test_support::Near(a, b, 0.05f);
}

class ZonesTest : public GroundTest {
  protected:
    void SetUp() override {
        GroundTest::SetUp();
        cameras = test_support::CameraRig(8.0f);
        brain = GameObject::Find("Main Camera")->GetComponent<platform::CameraBrain>();
        follow = cameras->cameras.front()->GetComponent<platform::CameraFollow>();
        player->ActiveIfAlive();  // now that there is a camera to focus
        Frames(2);
    }
    // A trigger box of the given size standing on the floor around (x, 0, z).
    GameObject* Trigger(const std::string& name, float x, float z, Vector3 size) {
        platform::BoxCollider* box = Box(name, {x, size.y / 2, z}, size);
        box->isTrigger = true;
        return box->gameObject();
    }
    GroupPlayerTriggerAreaVXT* Group(const std::vector<GameObject*>& areas) {
        auto* group = GameObject::Create("Group")->AddComponent<GroupPlayerTriggerAreaVXT>();
        for (GameObject* a : areas) group->areas.emplace_back(a->AddComponent<PlayerTriggerAreaVXT>());
        return group;
    }
    RotatorVXT* Rotator() const { return player->Rotator(); }

    platform::CameraBrain* brain = nullptr;
    VirtualCameraControllerVXT* cameras = nullptr;
    platform::CameraFollow* follow = nullptr;
};

TEST_F(ZonesTest, OverlappingEntryAreasHoldOneSideViewAndExitGatesNeverSwingToAStaleAngle) {
    // The plane along +z (its right axis is -z: the stick to the right walks +z), seen from +x.
    GameObject* plane = GameObject::Create("Side View");
    plane->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* zone = plane->AddComponent<Zone2DVXT>();
    GameObject* look = GameObject::Create("Look");
    look->transform()->SetRotation(Quaternion::Euler(10, 270, 0));
    zone->lookDir = look->transform();
    zone->cameraDistance = 14.0f;
    auto* entry = GameObject::Create("Entry")->AddComponent<EnterZone2DTriggerVXT>();
    // Area A spans z -2..4, B 2..8; a gate inside B at z 7, another one far away.
    entry->area = Group({Trigger("Area A", 0, 1, {4, 2, 6}), Trigger("Area B", 0, 5, {4, 2, 6})});
    entry->zone = zone;
    Trigger("Gate In B", 0, 7, {4, 2, 1})->AddComponent<ExitZone2DTriggerVXT>();
    Trigger("Gate Far", 0, 30, {4, 2, 1})->AddComponent<ExitZone2DTriggerVXT>();
    int enters = 0;
    tokens.push_back(entry->area.Get()->OnPlayerEnterGroup.Subscribe([&](PlayerVXT*) { ++enters; }));
    Frames(1);

    const Vector3 lockAngle = look->transform()->eulerAngles();
    auto at = [&](float z) {
        Place({0, 0.05f, z});
        Frames(2);
    };
    at(0);
    EXPECT_TRUE(player->isInZone2D);
    EXPECT_TRUE(Rotator()->isLocked);
    EXPECT_FLOAT_EQ(follow->cameraDistance, 14.0f);
    at(3);  // in both areas
    at(5);  // in B only
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(player->isInZone2D) << "held until the last area is left";
    at(12);
    EXPECT_FALSE(player->isInZone2D);
    EXPECT_FALSE(Rotator()->isLocked);
    EXPECT_TRUE(Near(Rotator()->targetAngle, lockAngle)) << "the view stays where the zone left it";
    EXPECT_FLOAT_EQ(follow->cameraDistance, 8.0f);

    // A turned camera then meets a gate outside any side view: it stays as the player turned it.
    Rotator()->UpdateInput({100, 0});
    const Vector3 turned = Rotator()->targetAngle;
    ASSERT_FALSE(Near(turned, lockAngle));
    at(30);
    EXPECT_TRUE(Near(Rotator()->targetAngle, turned));
    EXPECT_FLOAT_EQ(follow->cameraDistance, 8.0f);

    // A gate inside the side view ends it there; leaving the area after it changes nothing more.
    at(0);
    ASSERT_TRUE(player->isInZone2D);
    at(7);
    EXPECT_FALSE(player->isInZone2D);
    EXPECT_TRUE(Near(Rotator()->targetAngle, lockAngle));
    Rotator()->UpdateInput({100, 0});
    const Vector3 again = Rotator()->targetAngle;
    at(12);
    EXPECT_TRUE(Near(Rotator()->targetAngle, again));
    EXPECT_FALSE(Rotator()->isLocked);
}

TEST_F(ZonesTest, TheRailCameraTakesOverInItsStretchAndHandsItsAngleBack) {
    auto* track = GameObject::Create("Rail")->AddComponent<platform::CameraDollyTrack>();
    track->waypoints = {{8, 4, -10}, {8, 4, 30}};
    GameObject* railCam = GameObject::Create("Rail Camera");
    auto* rail = railCam->AddComponent<platform::VirtualCamera>();
    railCam->AddComponent<platform::CameraTrackedDolly>()->path = track;
    rail->SetEnabled(false);
    auto* dolly = GameObject::Create("Dolly")->AddComponent<EnableDollyTriggerVXT>();
    dolly->_camera = rail;
    dolly->area = Group({Trigger("Hall", 0, 10, {6, 3, 20})});
    Frames(1);

    Place({0, 0.05f, 5});
    Frames(2);
    EXPECT_TRUE(cameras->isDisabled()) << "the controller's camera is off";
    EXPECT_TRUE(rail->enabled());
    EXPECT_EQ(rail->follow.Get(), player->transform());
    RunSeconds(1.0);  // past the blend
    const Vector3 camera = brain->transform()->position();
    EXPECT_TRUE(Near(camera, {8, 4, 5})) << "on the rail, beside the player";
    const Vector3 view = brain->transform()->eulerAngles();

    Place({0, 0.05f, 40});
    Frames(2);
    EXPECT_FALSE(cameras->isDisabled());
    EXPECT_FALSE(rail->enabled());
    EXPECT_NEAR(Rotator()->targetAngle.y, view.y, 1.0f) << "the pivot looks where the rail looked";
    EXPECT_NEAR(Rotator()->targetAngle.y, 270.0f, 5.0f);
    EXPECT_NEAR(RotatorVXT::NormalizeAngle(Rotator()->targetAngle.x), RotatorVXT::NormalizeAngle(view.x),
                1.0f);
}

class SeeThroughTest : public GroundTest {
  protected:
    void SetUp() override {
        GroundTest::SetUp();
        GameObject* eye = GameObject::Create("Camera Eye");
        eye->transform()->SetPosition({0, 1, -10});
        raycaster = eye->AddComponent<CameraBlockRaycasterVXT>();
        raycaster->controller = player->GetMover()->Controller();
        raycaster->layer = 1 << kSeeThroughLayer;
        Place({0, 0.05f, 0});
        Frames(2);
    }
    CameraBlockObjectVXT* Pillar(const std::string& name, float x, float z, int layer) {
        platform::BoxCollider* box = Box(name, {x, 1.5f, z}, {1, 3, 1});
        box->gameObject()->SetLayer(layer);
        auto* r = box->gameObject()->AddComponent<platform::MeshRenderer>();
        auto* o = box->gameObject()->AddComponent<CameraBlockObjectVXT>();
        o->_renderer = r;
        o->defaultMaterials = {solid};
        o->transparentMaterials = {clear};
        return o;
    }
    static std::string Look(const CameraBlockObjectVXT* o) {
        return o->_renderer.Get()->sharedMaterial()->name();
    }
    static constexpr int kSeeThroughLayer = 10;
    std::shared_ptr<platform::Material> solid = std::make_shared<platform::Material>("Solid");
    std::shared_ptr<platform::Material> clear = std::make_shared<platform::Material>("Clear");
    CameraBlockRaycasterVXT* raycaster = nullptr;
};

TEST_F(SeeThroughTest, AnObjectBetweenCameraAndPlayerIsSeeThroughInTheFrameItIsHitAndBackTheNext) {
    CameraBlockObjectVXT* pillar = Pillar("Pillar", 0, -5, kSeeThroughLayer);
    CameraBlockObjectVXT* aside = Pillar("Aside", 4, -5, kSeeThroughLayer);
    CameraBlockObjectVXT* wall = Pillar("Other Layer", 0, -4, 0);
    wall->gameObject()->transform()->SetPosition({0, 1.5f, -3});
    Frames(1);
    EXPECT_EQ(Look(pillar), "Clear") << "hit in this frame, swapped in its late step";
    EXPECT_EQ(Look(aside), "Solid");
    EXPECT_EQ(Look(wall), "Solid") << "not on the see-through layers";

    pillar->transform()->SetPosition({-4, 1.5f, -5});
    Frames(1);
    EXPECT_EQ(Look(pillar), "Solid") << "back in the first frame it is not hit";

    // Nothing is swept when the player stands within 1.5 of the camera, or its capsule is too thin.
    pillar->transform()->SetPosition({0, 1.5f, -5});
    struct Case {
        const char* what;
        Vector3 at;
        float radius;
    };
    const Case cases[] = {{"player at the camera", {0, 0.05f, -9}, 0.4f},
                          {"thin capsule", {0, 0.05f, 0}, 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->GetMover()->Controller()->radius = c.radius;
        Place(c.at);
        Frames(2);
        EXPECT_EQ(Look(pillar), "Solid");
        player->GetMover()->Controller()->radius = 0.4f;
    }
    Place({0, 0.05f, 0});
    Frames(2);
    EXPECT_EQ(Look(pillar), "Clear");
}

}  // namespace
}  // namespace world_objects::testing
