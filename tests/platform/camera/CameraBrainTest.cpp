/*
 * Steps a camera brain frame by frame and checks which virtual camera it follows, the pose and
 * field of view it gives the real camera, and the blends between them. Most tests start with A
 * live and B disabled, change a camera or its target, and then run a frame, because the brain's
 * answer is read after a step. Noise, wall avoidance and the dolly rail are tested as additions to
 * a virtual camera's pose. The noise curve and the rail's nearest point are also checked alone,
 * without the camera rig.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/camera/CameraCollider.h"
#include "platform/camera/CameraDollyTrack.h"
#include "platform/physics/BoxCollider.h"
#include "tests/platform/camera/CameraRigFixture.h"
#include "tests/support/Matchers.h"

namespace platform::testing {
namespace {

using test_support::Near;
using test_support::SameRotation;

// Frames of 1/60 s: the default blend of 0.5 s is 30 frames.
constexpr int kBlendFrames = 30;

// The two cameras differ in place and lens so that a blend can be read off either. A rests at (0,
// 0, -5) with 60 degrees, B at (10, 0, -5) with 40, which puts the middle at (5, 0, -5) with 50.
class CameraBrainTest : public CameraRigTest {
  protected:
    void SetUp() override {
        a = Virtual("A", Target("Target A", {0, 0, 0}), 5.0f, 60.0f);
        b = Virtual("B", Target("Target B", {10, 0, 0}), 5.0f, 40.0f);
        // B goes off before the first frame, so the brain starts on A and enabling B is a real
        // change of camera.
        b->SetEnabled(false);
        rt.Step();
    }
    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
};

TEST_F(CameraBrainTest, EnablingACameraBlendsOverTheDefaultBlendAndEndsExactlyOnIt) {
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_TRUE(Near(CameraPosition(), {0, 0, -5})) << "the first live camera is cut to";
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);

    b->SetEnabled(true);
    std::vector<float> xs;
    // Runs 29 of the 30 blend frames, leaving the last for the exact checks below. At i = 14 the
    // fifteenth frame is done, which is 15 / 30 of the way.
    for (int i = 0; i < kBlendFrames - 1; ++i) {
        rt.Step();
        xs.push_back(CameraPosition().x);
        EXPECT_TRUE(brain->IsBlending());
        if (i == kBlendFrames / 2 - 1) {
            // Half-way through an ease in-out is half-way along.
            EXPECT_TRUE(Near(CameraPosition(), {5, 0, -5}, 1e-3f));
            EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-3f);
        }
    }
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]) << "frame " << i;
    EXPECT_GT(xs.front(), 0.0f);
    EXPECT_LT(xs.back(), 10.0f);

    rt.Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    // Compared exactly, not nearly: a finished blend must show B's own values with no rounding
    // left from the mix.
    EXPECT_EQ(CameraPosition().x, 10.0f);
    EXPECT_EQ(CameraPosition().z, -5.0f);
    EXPECT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_EQ(Camera::main(), camera) << "the camera the window draws from carries the pose";
}

TEST_F(CameraBrainTest, DisablingTheLiveCameraBlendsBackToTheFirst) {
    b->SetEnabled(true);
    // Five frames beyond the blend make sure B is fully shown, so the way back starts from x = 10.
    rt.Run(kBlendFrames + 5);
    b->SetEnabled(false);
    rt.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_GT(CameraPosition().x, 9.0f) << "no cut back";
    rt.Run(kBlendFrames);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Near(CameraPosition(), {0, 0, -5}));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

TEST_F(CameraBrainTest, ABlendInterruptedByAnotherCameraStartsFromWhatIsShown) {
    VirtualCamera* c = Virtual("C", Target("Target C", {0, 10, 0}), 5.0f, 60.0f, 20);
    // Switched off before any frame runs, so C cannot go live until it is enabled in the middle of
    // the blend.
    c->SetEnabled(false);
    b->SetEnabled(true);
    rt.Run(10);
    const Vector3 before = CameraPosition();
    c->SetEnabled(true);
    rt.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    // Ten frames into the blend the view lies between A and B. Starting the new blend from either
    // camera's own pose would move it much further than 0.2 in one frame.
    EXPECT_LT(Vector3::Distance(CameraPosition(), before), 0.2f) << "the view does not jump";
    rt.Run(kBlendFrames);
    EXPECT_TRUE(Near(CameraPosition(), {0, 10, -5}));
}

TEST_F(CameraBrainTest, TheOutgoingCameraKeepsMovingDuringTheBlend) {
    Transform* targetA = a->follow.Get();
    b->SetEnabled(true);
    rt.Run(5);
    // Moving A's target drags the start of the blend with it.
    const float x = CameraPosition().x;
    targetA->SetPosition({-100, 0, 0});
    rt.Step();
    // A's target moved 100 units, so a shift of more than 50 means A still carries over half the
    // weight on the sixth of 30 frames. A start pose frozen when the blend began would not shift
    // at all.
    EXPECT_LT(CameraPosition().x, x - 50.0f);
}

TEST_F(CameraBrainTest, PriorityPicksTheLiveCameraAndTheLastEnabledWinsAmongEquals) {
    struct Case {
        const char* name;
        int priorityA, priorityB;
        bool enableAAgain;  // A enabled after B
        char live;
    };
    // The first two rows let the lower priority be enabled last, to show that priority comes
    // before order. The last two have equal priorities, so only the order decides.
    const Case cases[] = {
        {"higher priority B", 10, 20, true, 'b'},
        {"higher priority A", 20, 10, false, 'a'},
        {"equal, B last", 10, 10, false, 'b'},
        {"equal, A last", 10, 10, true, 'a'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a->priority = c.priorityA;
        b->priority = c.priorityB;
        b->SetEnabled(true);
        if (c.enableAAgain) {
            // Switching A off and on makes it the latest enabled, after B.
            a->SetEnabled(false);
            a->SetEnabled(true);
        }
        rt.Step();
        // The active camera is the one being blended to, so it can be checked after one frame
        // without waiting for the blend.
        EXPECT_EQ(brain->ActiveVirtualCamera(), c.live == 'a' ? a : b);
        // Leaves A alone and runs a frame, so that enabling B in the next row counts as new.
        b->SetEnabled(false);
        rt.Step();
    }
}

TEST_F(CameraBrainTest, WithNoEnabledCameraTheCameraStaysWhereItIs) {
    // B is already off from the setup, so this leaves no camera enabled.
    a->SetEnabled(false);
    rt.Step();
    const Vector3 p = CameraPosition();
    rt.Run(3);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_TRUE(Near(CameraPosition(), p));
}

TEST_F(CameraBrainTest, TheFramingOrbitsWithThePivotAndLooksAlongIt) {
    Transform* pivot = a->follow.Get();
    pivot->SetPosition({1, 2, 3});
    pivot->SetEulerAngles({30, 90, 0});
    rt.Step();
    // The camera sits 5 units, the distance A was made with, behind the pivot along its own
    // forward axis, so turning the pivot swings the camera around it.
    const Vector3 expected = Vector3(1, 2, 3) - pivot->forward() * 5.0f;
    EXPECT_TRUE(Near(CameraPosition(), expected));
    EXPECT_TRUE(SameRotation(camera->transform()->rotation(), pivot->rotation()));
}

TEST_F(CameraBrainTest, NoiseShakesThePoseWithinItsAmplitudeAndGainZeroLeavesItExact) {
    auto* noise = a->GetComponent<CameraNoise>();
    noise->positionAmplitude = {0.5f, 0.5f, 0.0f};
    noise->rotationAmplitude = {2.0f, 2.0f, 0.0f};
    noise->amplitudeGain = 1.0f;
    float largest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        rt.Step();
        // The virtual camera's own object carries the pose without the shake.
        const float off = Vector3::Distance(CameraPosition(), a->transform()->position());
        largest = std::max(largest, off);
        // Noise stays within -1 to 1, so x and y can each be off by 0.5 at most, and together by
        // 0.5 * sqrt(2), about 0.707. The z amplitude is zero.
        EXPECT_LE(off, 0.5f * std::sqrt(2.0f) + 1e-4f);
    }
    // Without this lower bound, a shake that never happened would pass the limit above.
    EXPECT_GT(largest, 0.05f);

    noise->amplitudeGain = 0.0f;
    rt.Step();
    EXPECT_EQ(CameraPosition(), a->transform()->position());
    EXPECT_TRUE(SameRotation(camera->transform()->rotation(), a->transform()->rotation(), 1e-4f));
}

TEST(CameraNoiseCurve, SmoothWithinUnitRangeAndZeroAtWholeNumbers) {
    for (int channel = 0; channel < 6; ++channel) {
        float previous = CameraNoise::Noise(0.0f, channel);
        EXPECT_EQ(previous, 0.0f);
        // 4000 steps of 0.005 cover 0 to 20, and each 200th step lands on a whole number, where
        // the curve must return to zero.
        for (int i = 1; i <= 4000; ++i) {
            const float x = static_cast<float>(i) * 0.005f;
            const float n = CameraNoise::Noise(x, channel);
            EXPECT_LE(std::fabs(n), 1.0f);
            EXPECT_LT(std::fabs(n - previous), 0.05f) << "continuous at " << x;
            if (i % 200 == 0) {
                EXPECT_NEAR(n, 0.0f, 1e-5f);
            }
            previous = n;
        }
    }
    EXPECT_NE(CameraNoise::Noise(0.5f, 0), CameraNoise::Noise(0.5f, 1)) << "channels are independent";
    // A float holds 65539.25 exactly, so the two results can be compared for equality.
    EXPECT_EQ(CameraNoise::Noise(3.25f, 2), CameraNoise::Noise(3.25f + 65536.0f, 2)) << "repeats at the wrap";
}

TEST_F(CameraBrainTest, TheColliderPullsTheCameraInFrontOfAWall) {
    auto* collider = a->gameObject()->AddComponent<CameraCollider>();
    collider->cameraRadius = 0.2f;
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 0, -3});
    wall->AddComponent<BoxCollider>()->size = {4, 4, 0.5f};
    rt.Step();
    // The wall's near face is at z = -2.75; the camera stops 0.2 in front of it.
    EXPECT_TRUE(Near(CameraPosition(), {0, 0, -2.55f}, 1e-3f));

    wall->GetComponent<BoxCollider>()->isTrigger = true;
    rt.Step();
    EXPECT_TRUE(Near(CameraPosition(), {0, 0, -5})) << "triggers do not push the camera";

    wall->GetComponent<BoxCollider>()->isTrigger = false;
    // The wall is solid again, so only the disabled collider explains the return to the full
    // distance.
    collider->SetEnabled(false);
    rt.Step();
    EXPECT_TRUE(Near(CameraPosition(), {0, 0, -5}));
}

TEST(CameraDollyTrackTest, TheNearestPointOfThePolylineInWorldSpace) {
    Runtime rt{std::make_unique<ManualClock>(1.0 / 60.0)};
    auto* track = GameObject::Create("Rail")->AddComponent<CameraDollyTrack>();
    EXPECT_TRUE(Near(track->NearestPoint({5, 5, 5}), Vector3::Zero())) << "no waypoints: the track itself";
    // An L in the track's own space, the track moved up by 2.
    track->transform()->SetPosition({0, 2, 0});
    // In world space the L lies at y = 2. For (4, 9, -3) the nearest point is (4, 2, 0), and (12,
    // 2, -2) lies past the end of one segment and before the start of the other, so both give the
    // corner.
    track->waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    struct Case {
        Vector3 from, nearest;
    };
    const Case cases[] = {
        {{-5, 0, 0}, {0, 2, 0}},     // before the first point
        {{4, 9, -3}, {4, 2, 0}},     // beside the first segment
        {{14, 2, 6}, {10, 2, 6}},    // beside the second
        {{10, 2, 20}, {10, 2, 10}},  // past the end
        {{12, 2, -2}, {10, 2, 0}},   // outside the corner
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(track->NearestPoint(c.from), c.nearest))
            << c.from.x << " " << c.from.y << " " << c.from.z;
    // A single waypoint makes no segment, so the answer is that point moved by the track: (3, 0,
    // 0) becomes (3, 2, 0).
    track->waypoints = {{3, 0, 0}};
    EXPECT_TRUE(Near(track->NearestPoint({9, 9, 9}), {3, 2, 0}));
}

TEST_F(CameraBrainTest, ADollyCameraRidesItsRailAndLooksAtItsTarget) {
    auto* track = GameObject::Create("Rail")->AddComponent<CameraDollyTrack>();
    track->waypoints = {{-20, 4, -6}, {20, 4, -6}};
    Transform* target = Target("Runner", {3, 0, 0});
    VirtualCamera* dolly = Virtual("Dolly", target, 5.0f);
    dolly->gameObject()->AddComponent<CameraTrackedDolly>()->path = track;
    // With no blend time the change to the dolly camera is a cut, so its position can be checked
    // after one frame.
    brain->defaultBlendTime = 0.0f;
    rt.Step();
    // On the rail the camera takes the point nearest its target, here x = 3 at the rail's own
    // height and depth, and not the framing distance of 5.
    EXPECT_TRUE(Near(CameraPosition(), {3, 4, -6}));
    target->SetPosition({-7, 0, 2});
    rt.Step();
    EXPECT_TRUE(Near(CameraPosition(), {-7, 4, -6}));
    const Vector3 look = camera->transform()->forward();
    // From the camera at (-7, 4, -6) to the target at (-7, 0, 2) is (0, -4, 8).
    EXPECT_TRUE(Near(look, (Vector3(0, -4, 8)).Normalized(), 1e-3f)) << "looking at the target";
    // Without a track the usual framing holds.
    dolly->GetComponent<CameraTrackedDolly>()->path = nullptr;
    rt.Step();
    // Back to 5 units behind the target: z = 2 - 5 = -3, at the target's own height.
    EXPECT_TRUE(Near(CameraPosition(), {-7, 0, -3}));
}

}  // namespace
}  // namespace platform::testing
