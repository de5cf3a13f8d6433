/*
 * Drives a camera controller over a handful of virtual cameras and checks the pose, enabled flags,
 * distances and noise gain that result. A shared helper builds the controller with known settings;
 * a test then calls it or fires an event, steps frames and reads the cameras back. The view-point
 * tests put a group on top, which hands the cameras from one point to the next, and log the frame
 * on which each point raises its event. The closing test is plain ray and sphere arithmetic and
 * needs no scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/camera/RotatorVXT.h"
#include "characters/player/PlayerVXT.h"
#include "platform/camera/CameraCollider.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "tests/platform/camera/CameraRigFixture.h"
#include "tests/support/Matchers.h"
#include "world_objects/camera/CameraPreviewPointVXT.h"
#include "world_objects/camera/CameraRayVXT.h"
#include "world_objects/camera/CameraViewGroupVXT.h"
#include "world_objects/camera/CameraViewPointVXT.h"
#include "world_objects/camera/FollowCameraObjectVXT.h"
#include "world_objects/camera/FollowTransformObjectVXT.h"
#include "world_objects/camera/VirtualCameraControllerVXT.h"

namespace {

using platform::CameraNoise;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;
using platform::VirtualCamera;
using test_support::Near;

class CameraControllerTest : public platform::testing::CameraRigTest {
  protected:
    // Done on both sides of a test because one of them writes a field of view setting, which must
    // not reach the next.
    CameraControllerTest() { platform::PlayerPrefs::Install(nullptr); }
    ~CameraControllerTest() override { platform::PlayerPrefs::Install(nullptr); }

    // A controller over `count` virtual cameras (children of its object), with or without noise.
    VirtualCameraControllerVXT* Make(int count, bool withNoise = true) {
        root = GameObject::Create("Camera Controller");
        std::vector<platform::Handle<VirtualCamera>> list;
        for (int i = 0; i < count; ++i) {
            VirtualCamera* vcam = Virtual("Virtual Camera " + std::to_string(i), nullptr, 5.0f);
            // The rig's cameras come with a noise component, so the variant without noise has to
            // remove it.
            if (!withNoise) platform::Destroy(vcam->GetComponent<CameraNoise>());
            vcam->gameObject()->AddComponent<platform::CameraCollider>();
            // As children of the root, the cameras go with it, so destroying root is enough to
            // clear a case away.
            vcam->transform()->SetParent(root->transform());
            list.emplace_back(vcam);
        }
        // Fields are set before the creation step, as a scene does.
        rt.BeginBatch();
        // The batch holds the creation step back until EndBatch. If it ran inside AddComponent,
        // the controller would set itself up with an empty camera list and without the limits
        // below.
        controller = root->AddComponent<VirtualCameraControllerVXT>();
        controller->cameras = list;
        controller->minFOV = 40.0f;
        controller->maxFOV = 80.0f;
        controller->baseDistance = 8.0f;
        controller->bigShakeMagnitude = 3.0f;
        controller->smallShakeMagnitude = 1.0f;
        controller->smallShakeDuration = 0.5f;
        rt.EndBatch();
        return controller;
    }
    // No range check: the index must be below the count given to Make.
    VirtualCamera* Cam(int i) const { return controller->cameras[static_cast<size_t>(i)].Get(); }
    std::vector<bool> EnabledFlags() const {
        std::vector<bool> out;
        for (const auto& c : controller->cameras) out.push_back(c->enabled());
        return out;
    }

    GameObject* root = nullptr;
    VirtualCameraControllerVXT* controller = nullptr;
};

TEST_F(CameraControllerTest, SetUpMakesTheFirstCameraCurrentAndTheOnlyOneEnabled) {
    Make(3);
    EXPECT_EQ(controller->currentCameraIndex, 0);
    EXPECT_EQ(controller->currentCamera.Get(), Cam(0));
    EXPECT_EQ(EnabledFlags(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(controller->mainCamera.Get(), brain);
    EXPECT_EQ(controller->colliders.size(), 3u);
    EXPECT_FLOAT_EQ(controller->TimeChangeCamera(), 0.5f) << "the brain's default blend";
}

TEST_F(CameraControllerTest, FieldOfViewFollowsTheStoredSettingOnEveryCamera) {
    struct Case {
        const char* name;
        bool stored;
        float setting;
        float fov;
    };
    // The setting runs from minFOV to maxFOV in a straight line: 0 gives 40, 1 gives 80, and 0.25
    // gives 40 + 0.25 * 40 = 50. With nothing stored the result is 60, the middle of the range.
    const Case cases[] = {
        {"default", false, 0.0f, 60.0f}, {"0", true, 0.0f, 40.0f}, {"1", true, 1.0f, 80.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PlayerPrefs::Install(nullptr);
        if (c.stored) platform::PlayerPrefs::SetFloat("fov_seting", c.setting);
        auto* data = GameObject::Create("Data")->AddComponent<DataManagerVXT>();
        Make(2);
        rt.Step();
        for (const auto& cam : controller->cameras) EXPECT_FLOAT_EQ(cam->fieldOfView, c.fov);

        // No frame runs between this call and the checks, so the new value has to reach the
        // cameras within the call itself.
        data->SetFOVSeting(0.25f);
        for (const auto& cam : controller->cameras)
            EXPECT_FLOAT_EQ(cam->fieldOfView, 50.0f) << "applies at once";
        // The next case makes its own controller and data object; the old pair is removed first so
        // that only one pair takes part in a case.
        platform::Destroy(root);
        platform::Destroy(data->gameObject());
        rt.Step();
    }
}

TEST_F(CameraControllerTest, SwitchingWrapsAndActivatingKeepsTheCurrentIndex) {
    Make(2);
    Transform* target = Target("Target", {0, 1, 0});
    // True asks for a blend, which takes two cameras: the controller moves on from index 0 to 1
    // and aims that one at the target. False, used further down, retargets the current camera.
    controller->SetCameraFollow(target, true);
    EXPECT_EQ(controller->currentCameraIndex, 1);
    EXPECT_EQ(EnabledFlags(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(controller->IsFollowing(target));
    EXPECT_EQ(Cam(1)->lookAt.Get(), target);

    controller->SetCameraFollow(target, true);  // on the last camera: back to the first
    EXPECT_EQ(controller->currentCameraIndex, 0);
    EXPECT_EQ(EnabledFlags(), (std::vector<bool>{true, false}));

    // Moves the index to 1 first. At index 0, switching back on would look the same whether the
    // index was kept or reset.
    controller->SwitchCamera();
    controller->ActiveCamera(false);
    EXPECT_TRUE(controller->isDisabled());
    EXPECT_EQ(EnabledFlags(), (std::vector<bool>{false, false}));
    controller->ActiveCamera(true);
    EXPECT_FALSE(controller->isDisabled());
    EXPECT_EQ(EnabledFlags(), (std::vector<bool>{false, true}))
        << "the camera at the current index, not the first";
    EXPECT_FALSE(controller->IsFollowing(Target("Other", {})));
}

TEST_F(CameraControllerTest, ARotatorFocusPutsTheCameraBehindItAtTheBaseDistance) {
    Make(2);
    // Away from the base distance of 8 on purpose, so that the 8 found below must come from the
    // rotator's focus.
    controller->SetFollowDistance(3.0f);
    Transform* point = Target("Follow Point", {0, 1, 0}, {20, 0, 0});
    auto* rotator = GameObject::Create("Rotator")->AddComponent<RotatorVXT>();
    rotator->followPoint = point;
    rt.Step();  // the rotator's start focuses (without a blend) and takes the point's angle
    EXPECT_TRUE(controller->IsFollowing(rotator->transform()));
    for (const auto& cam : controller->cameras)
        EXPECT_FLOAT_EQ(cam->GetComponent<platform::CameraFollow>()->cameraDistance, 8.0f);
    // The point is pitched 20 degrees down, so its forward is about (0, -0.34, 0.94). Eight units
    // back from (0, 1, 0) puts the camera near (0, 3.74, -7.52).
    const Vector3 expected = point->position() - point->forward() * 8.0f;
    EXPECT_TRUE(Near(CameraPosition(), expected, 1e-3f));

    // A smooth refocus moves to the other camera and blends there.
    rotator->Refocus(true);
    EXPECT_EQ(controller->currentCameraIndex, 1);
    rt.Step();
    EXPECT_TRUE(brain->IsBlending());

    // The angle handed to a pivot is the view's, the main camera's, not the controller object's own.
    root->transform()->SetEulerAngles({0, 90, 0});
    Vector3 angle;
    // The listener answers through the reference argument. The root was turned by 90 degrees just
    // before so that its angles and the main camera's differ and the two checks can tell them
    // apart.
    RotatorVXT::OnReadCameraAngle.Invoke(angle);
    EXPECT_TRUE(Near(angle, camera->transform()->eulerAngles()));
    EXPECT_FALSE(Near(angle, root->transform()->eulerAngles()));

    // A player leaving a side-view zone puts the cameras back at the base distance.
    controller->SetFollowDistance(3.0f);
    // The event carries no distance; the controller falls back on its own baseDistance, again on
    // every camera and not just the current one.
    PlayerVXT::OnResetCameraViewDistance.Invoke();
    for (const auto& cam : controller->cameras)
        EXPECT_FLOAT_EQ(cam->GetComponent<platform::CameraFollow>()->cameraDistance, 8.0f);
}

TEST_F(CameraControllerTest, AShakeOffsetsThePoseForItsDurationThenFadesBackToZero) {
    Make(1);
    controller->SetCameraFollow(Target("Target", {0, 1, 0}), false);
    rt.Step();
    // Noise moves the rendered camera and leaves the virtual camera's transform where it was, so
    // the gap between the two is the shake itself.
    auto shakeOffset = [&] { return Vector3::Distance(CameraPosition(), Cam(0)->transform()->position()); };
    EXPECT_EQ(shakeOffset(), 0.0f);

    controller->CameraBigShake(1.0f);
    auto* noise = Cam(0)->GetComponent<CameraNoise>();
    EXPECT_EQ(controller->_channelPerlin.Get(), noise);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 3.0f);
    float largest = 0.0f;
    // One second is 60 frames; stopping at 59 stays inside the duration. The three frames after
    // the loop then land just past it, early in the fade.
    for (int i = 0; i < 59; ++i) {
        rt.Step();
        largest = std::max(largest, shakeOffset());
        EXPECT_FLOAT_EQ(noise->amplitudeGain, 3.0f) << "full gain for the whole duration, frame " << i;
    }
    EXPECT_GT(largest, 0.05f);
    rt.Run(3);
    EXPECT_LT(noise->amplitudeGain, 3.0f) << "fading after the duration";
    EXPECT_GT(noise->amplitudeGain, 0.0f);
    rt.Run(62);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    // The gain has only just been seen at zero; one more frame gives a pose computed entirely
    // without it.
    rt.Step();
    EXPECT_EQ(shakeOffset(), 0.0f) << "back exactly on the unshaken pose";
}

TEST_F(CameraControllerTest, AShakeDuringAnEarlierFadeKeepsItsGain) {
    Make(1);
    controller->CameraSmallShake();
    // The small shake lasts 30 frames, so frame 40 is in its fade. The check below makes sure of
    // that, since without a running fade the rest of the test would prove nothing.
    rt.Run(40);  // 0.5 s of shake, then fading
    auto* noise = Cam(0)->GetComponent<CameraNoise>();
    ASSERT_LT(noise->amplitudeGain, 1.0f);
    controller->CameraBigShake(2.0f);
    // The new shake lasts 120 frames, so after 20 the gain must still be full. An old fade left
    // running would have pulled it below 3 by now.
    rt.Run(20);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 3.0f);
}

TEST_F(CameraControllerTest, WithoutCamerasOrNoiseEveryOperationDoesNothing) {
    // Zero cameras tests the empty list, two cameras without noise test the missing component.
    // Following needs no noise, which is why it still works in the second case.
    for (int count : {0, 2}) {
        SCOPED_TRACE(count);
        Make(count, false);
        Transform* target = Target("Target", {});
        controller->SwitchCamera();
        controller->SetCameraFollow(target, true);
        controller->ActiveCamera(true);
        controller->SetFollowDistance(4.0f);
        controller->ResetBaseViewDistance();
        controller->SetFOV(50.0f);
        controller->ToggleCollider(false);
        controller->CameraBigShake(0.1f);
        controller->CameraSmallShake();
        controller->ResetNoise();
        // Lets a few frames pass so that whatever the shakes do over time also meets the missing
        // noise.
        rt.Run(5);
        EXPECT_EQ(controller->_channelPerlin.Get(), nullptr);
        EXPECT_EQ(controller->IsFollowing(target), count > 0);
        platform::Destroy(root);
        rt.Step();
    }
}

TEST_F(CameraControllerTest, ToggleColliderSwitchesEveryGatheredCollider) {
    Make(2);
    controller->ToggleCollider(false);
    for (const auto& c : controller->colliders) EXPECT_FALSE(c->enabled());
    controller->ToggleCollider(true);
    for (const auto& c : controller->colliders) EXPECT_TRUE(c->enabled());
}

// --- View points ------------------------------------------------------------------------------------

class CameraViewTest : public CameraControllerTest {
  protected:
    CameraViewPointVXT* Point(const std::string& name, Vector3 position, float time, float distance,
                              bool smooth) {
        auto* p = GameObject::Create(name)->AddComponent<CameraViewPointVXT>();
        p->transform()->SetPosition(position);
        p->viewTime = time;
        p->viewDistance = distance;
        p->smooth = smooth;
        // The name is captured by value: callers pass temporary strings, which are gone by the
        // time the event is raised.
        p->OnView.AddListener([this, name] {
            names.push_back(name);
            frames.push_back(rt.frameCount());
        });
        return p;
    }
    std::vector<std::string> names;
    std::vector<int> frames;  // when each OnView ran
};

TEST_F(CameraViewTest, AGroupShowsItsPointsInOrderEachForItsTime) {
    Make(2);
    auto* group = GameObject::Create("Boss View")->AddComponent<CameraViewGroupVXT>();
    CameraViewPointVXT* first = Point("first", {5, 0, 0}, 1.0f, 4.0f, true);
    CameraViewPointVXT* second = Point("second", {-5, 0, 0}, 0.5f, 6.0f, false);
    group->viewPoints = {first, second};
    rt.Step();
    const int start = rt.frameCount();
    // The first point takes over inside this call, so the checks below need no frame in between.
    group->View();
    EXPECT_TRUE(group->IsViewing());
    EXPECT_TRUE(controller->IsFollowing(first->transform()));
    EXPECT_EQ(controller->currentCameraIndex, 1) << "a smooth point switches cameras";
    // Camera 0 is no longer current, yet it has the point's distance too: the distance goes to the
    // whole list.
    EXPECT_FLOAT_EQ(Cam(0)->GetComponent<platform::CameraFollow>()->cameraDistance, 4.0f);
    EXPECT_TRUE(names.empty()) << "OnView waits for the blend";

    // The two points need about 30 + 60 + 30 = 120 frames, so 200 leaves room and still ends a
    // group that hangs.
    rt.RunUntil([&] { return !group->IsViewing(); }, 200);
    ASSERT_EQ(names, (std::vector<std::string>{"first", "second"}));
    // Blend 0.5 s (30 frames), then OnView; hold 1 s (60); the second point raises at once and holds 0.5 s
    // (30). Each wait ends on the first frame at or past its time, and a finished point hands over a frame
    // later.
    EXPECT_NEAR(frames[0] - start, 30, 2);
    EXPECT_NEAR(frames[1] - frames[0], 60, 3);
    EXPECT_NEAR(rt.frameCount() - frames[1], 30, 3);
    EXPECT_TRUE(controller->IsFollowing(second->transform()));
    EXPECT_EQ(controller->currentCameraIndex, 1) << "a point without smooth retargets the current camera";
}

TEST_F(CameraViewTest, AGroupWithNoPointsEndsAtOnceAndADestroyedPointIsSkipped) {
    Make(1);
    auto* group = GameObject::Create("Empty View")->AddComponent<CameraViewGroupVXT>();
    rt.Step();
    // With nothing to show, the group must not stay in its viewing state even for a frame, or a
    // caller waiting on IsViewing would wait for no reason.
    group->View();
    EXPECT_FALSE(group->IsViewing());

    CameraViewPointVXT* gone = Point("gone", {}, 1.0f, 4.0f, true);
    CameraViewPointVXT* kept = Point("kept", {}, 0.1f, 4.0f, false);
    group->viewPoints = {gone, kept};
    group->View();
    // No frame has run since View, so the point goes before its OnView. The group must then move
    // on to the next point and not wait for the lost one; only "kept" is logged.
    platform::Destroy(gone->gameObject());  // mid-blend
    EXPECT_TRUE(rt.RunUntil([&] { return !group->IsViewing(); }, 200));
    EXPECT_EQ(names, (std::vector<std::string>{"kept"}));
}

TEST_F(CameraControllerTest, PreviewPointsBillboardsAndFollowersTrackTheirTargets) {
    Make(1);
    auto* preview = GameObject::Create("Preview")->AddComponent<CameraPreviewPointVXT>();
    auto* upright = GameObject::Create("Upright Sign")->AddComponent<FollowCameraObjectVXT>();
    upright->onlyY = true;
    upright->transform()->SetEulerAngles({0, 0, 15});
    auto* facing = GameObject::Create("Facing Sign")->AddComponent<FollowCameraObjectVXT>();
    Transform* mover = Target("Mover", {3, 4, 5});
    auto* follower = GameObject::Create("Follower")->AddComponent<FollowTransformObjectVXT>();
    follower->followTransform = mover;
    // Set before the first step, because the point takes the cameras by itself during that step;
    // the test never calls the controller to follow it.
    preview->transform()->SetEulerAngles({30, 60, 0});  // the camera looks the way the point does
    rt.Step();
    EXPECT_TRUE(controller->IsFollowing(preview->transform()));
    EXPECT_EQ(controller->currentCameraIndex, 0) << "without a blend";

    // Moved after the first step, so a follower that read its target only once at the start would
    // be left at (3, 4, 5).
    mover->SetPosition({-1, 2, -3});
    rt.Step();
    const Vector3 cameraAngles = camera->transform()->eulerAngles();
    EXPECT_NEAR(upright->transform()->eulerAngles().y, cameraAngles.y, 1e-3f);
    EXPECT_NEAR(upright->transform()->eulerAngles().z, 15.0f, 1e-3f) << "only the vertical axis turns";
    // Without onlyY the sign copies the camera's whole rotation, the 30 degree pitch included; it
    // does not turn toward the camera's position.
    EXPECT_TRUE(test_support::SameRotation(facing->transform()->rotation(), camera->transform()->rotation()));
    EXPECT_TRUE(Near(follower->transform()->position(), {-1, 2, -3}));
}

// --- Screen ray ---------------------------------------------------------------------------------------

TEST(CameraRayMaths, FindPointDMeetsTheSphereOrReturnsTheOrigin) {
    // Here a is the ray's start, b its direction, c the sphere's centre and t its radius. The
    // result is a + s * b, with s a root of |a + s * b - c| = t, or a itself when there is no root
    // or no direction.
    struct Case {
        const char* name;
        Vector3 a, b, c;
        float t;
        Vector3 expected;
    };
    // From outside, (2s - 10)^2 = 1 gives s = 5.5 or 4.5; the larger is taken, so x = 2 * 5.5 =
    // 11. A direction need not be of unit length. From inside, s is 3 or -3 and 3 is the exit.
    // With the sphere behind, s is -9 or -11, and the expected point belongs to -11: 20 - 11 = 9.
    const Case cases[] = {
        {"misses", {0, 5, 0}, {1, 0, 0}, {10, 0, 0}, 1.0f, {0, 5, 0}},
        {"from outside, the far side", {0, 0, 0}, {2, 0, 0}, {10, 0, 0}, 1.0f, {11, 0, 0}},
        {"from inside, the exit", {10, 0, 0}, {0, 0, 1}, {10, 0, 0}, 3.0f, {10, 0, 3}},
        {"sphere behind, the near root", {20, 0, 0}, {1, 0, 0}, {10, 0, 0}, 1.0f, {9, 0, 0}},
        {"no direction", {1, 2, 3}, {0, 0, 0}, {1, 2, 3}, 1.0f, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(CameraRayVXT::FindPointD(c.a, c.b, c.c, c.t), c.expected, 1e-4f));
    }
    // Both start at 1 so that the zeros below show that a failed solve writes its outputs.
    float x1 = 1, x2 = 1;
    EXPECT_FALSE(CameraRayVXT::SolveQuadratic(1, 0, 1, x1, x2));
    EXPECT_EQ(x1, 0.0f);
    EXPECT_EQ(x2, 0.0f);
    // x^2 - 3x + 2 has the roots 2 and 1; the larger comes out first, an order worth keeping for
    // callers that pick between them.
    EXPECT_TRUE(CameraRayVXT::SolveQuadratic(1, -3, 2, x1, x2));
    EXPECT_FLOAT_EQ(x1, 2.0f);
    EXPECT_FLOAT_EQ(x2, 1.0f);
}

}  // namespace
