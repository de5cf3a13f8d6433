/*
 * Checks a camera pivot that sits on a follow point and turns toward an angle steered by drags.
 * UpdateInput changes targetAngle by pixels times rotateStrength, and UpdateRotation then turns
 * the pivot toward that angle, or toward the zone's angle while locked. The strength comes from a
 * stored setting between 0 and 1, so the preference store is reset around each test. Make has to
 * run before a test touches the rotator, because it creates the objects and steps the first frame.
 * Tests call UpdateRotation themselves, and the manual clock's 1/60 s frames make the amount
 * turned repeatable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "characters/camera/RotatorVXT.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "tests/support/Matchers.h"

namespace {

using platform::Quaternion;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;
using test_support::Near;
using test_support::SameRotation;

class RotatorTest : public ::testing::Test {
  protected:
    RotatorTest() {
        platform::PlayerPrefs::Install(nullptr);
        platform::Random::Seed(1234);
    }
    ~RotatorTest() override { platform::PlayerPrefs::Install(nullptr); }

    // A rotator on a follow point at `position` looking along `euler`, after its first frame.
    RotatorVXT* Make(Vector3 position = {0, 1, 0}, Vector3 euler = {}) {
        // The follow point and the tuning are set before the step, so the rotator's first frame
        // already sees them. Base 0.2 and range 0.1 give strengths from 0.1 to 0.3 degrees per
        // pixel.
        point = platform::GameObject::Create("Follow Point")->transform();
        point->SetPositionAndRotation(position, Quaternion::Euler(euler));
        rotator = platform::GameObject::Create("Rotator")->AddComponent<RotatorVXT>();
        rotator->followPoint = point;
        rotator->baseRotateStrength = 0.2f;
        rotator->rotateStrengthRange = 0.1f;
        rotator->rotateSpeed = 6.0f;
        rt.Step();
        return rotator;
    }
    Transform* Pivot() const { return rotator->transform(); }

    platform::Runtime rt{std::make_unique<platform::ManualClock>(1.0 / 60.0)};
    Transform* point = nullptr;
    RotatorVXT* rotator = nullptr;
};

TEST_F(RotatorTest, StartsOnItsFollowPointFocusedAndAtTheFollowPointsAngle) {
    // Subscribed before Make, because the first focus is raised while Make runs and a later
    // subscriber would miss it.
    std::vector<std::pair<Transform*, bool>> focus;
    auto token = RotatorVXT::OnFocusCamera.Subscribe(
        [&](Transform* t, bool smooth) { focus.emplace_back(t, smooth); });
    Make({2, 1, 3}, {0, 45, 0});
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].first, Pivot());
    EXPECT_FALSE(focus[0].second) << "the first focus cuts";
    EXPECT_TRUE(Near(rotator->targetAngle, {0, 45, 0}, 1e-3f));
    EXPECT_TRUE(SameRotation(Pivot()->rotation(), point->rotation()));
    EXPECT_TRUE(Near(Pivot()->position(), {2, 1, 3}));
}

TEST_F(RotatorTest, FollowsItsPointEveryFrame) {
    Make();
    for (int i = 1; i <= 3; ++i) {
        point->SetPosition({float(i), 1, -float(i)});
        rt.Step();
        EXPECT_TRUE(Near(Pivot()->position(), {float(i), 1, -float(i)}));
    }
}

TEST_F(RotatorTest, TurnsTowardTheTargetAngleSmoothlyOrAtOnceWhenFastEnough) {
    Make();
    rotator->UpdateRotateStrength(0.5f);  // 0.2 degrees per pixel
    rotator->UpdateInput({300, 0});       // 60 degrees of yaw
    EXPECT_FLOAT_EQ(rotator->targetAngle.y, 60.0f);
    const Quaternion goal = Quaternion::Euler(0, 60, 0);
    float previous = Quaternion::Angle(Pivot()->rotation(), goal);
    // At 6 per second a 1/60 s frame covers 0.1 of the remaining angle, so the gap shrinks with
    // each call but is still large after five. The lower bound catches a turn that snaps.
    for (int i = 0; i < 5; ++i) {
        rt.Step();
        rotator->UpdateRotation();
        const float now = Quaternion::Angle(Pivot()->rotation(), goal);
        EXPECT_LT(now, previous);
        EXPECT_GT(now, 1.0f) << "a rate of 6 per second takes more than five frames";
        previous = now;
    }
    // No frame is stepped in this loop; the calls keep using the last frame's length, and 120 of
    // them close the gap to within the tolerance.
    for (int i = 0; i < 120; ++i) rotator->UpdateRotation();
    EXPECT_TRUE(SameRotation(Pivot()->rotation(), goal, 0.05f));

    // rotateSpeed x frame time >= 1: one frame reaches the target.
    rotator->rotateSpeed = 60.0f;
    // -300 pixels x 0.2 is -60 degrees, which takes the target yaw from 60 back to 0. A speed of
    // 60 x 1/60 s is exactly 1, the smallest value that arrives in one call.
    rotator->UpdateInput({-300, 0});
    rotator->UpdateRotation();
    EXPECT_TRUE(SameRotation(Pivot()->rotation(), Quaternion::Identity(), 1e-3f));
}

TEST_F(RotatorTest, DragsClampThePitchAfterTakingItIntoPlusMinus180) {
    Make();
    rotator->UpdateRotateStrength(0.5f);  // 0.2 degrees per pixel
    struct Case {
        float pitch;
        float dragY;
        float expected;
    };
    const Case cases[] = {
        {350.0f, 0.0f, -10.0f},   // a follow point pitched 10 up reads 350: it is -10, not the lower limit
        {350.0f, 50.0f, -20.0f},  // drag up looks up
        {-90.0f, 0.0f, -88.0f},   //
        {181.0f, 0.0f, -88.0f},   // 181 is -179
        {179.0f, 0.0f, 88.0f},    //
        {10.0f, -50.0f, 20.0f},   // drag down looks down
        {0.0f, -5000.0f, 88.0f},  // never past the limits
        {0.0f, 5000.0f, -88.0f},  //
        {720.0f + 30.0f, 0.0f, 30.0f},
    };
    // UpdateInput wraps the pitch into plus or minus 180, subtracts dragY x 0.2, then clamps to
    // plus or minus 88, even when the drag is zero. 350 with a drag of 50 becomes -10, then -20.
    // The clamp must follow the drag without another wrap: a drag of -5000 gives 1000, which
    // clamps to 88 but would wrap to -80.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        rotator->targetAngle = {c.pitch, 0, 0};
        rotator->UpdateInput({0, c.dragY});
        EXPECT_NEAR(rotator->targetAngle.x, c.expected, 1e-3f);
    }
}

TEST_F(RotatorTest, AFollowPointPitchedUpGivesANegativePitchNotADownwardSnap) {
    Make({0, 1, 0}, {-10, 0, 0});
    EXPECT_NEAR(rotator->targetAngle.x, 350.0f, 1e-3f) << "angles read from transforms lie in [0, 360)";
    // The smallest drag is enough to show a snap: 350 is taken as -10 and one pixel at strength
    // 0.2 makes it -10.2, where clamping 350 directly would give 88.
    rotator->UpdateInput({0, 1});
    EXPECT_NEAR(rotator->targetAngle.x, -10.2f, 1e-3f);
}

TEST_F(RotatorTest, LockedInSideViewItIgnoresDragsAndFocusAndTurnsToTheLockAngle) {
    Make();
    Transform* zone = platform::GameObject::Create("Zone Point")->transform();
    zone->SetEulerAngles({0, 90, 0});
    // Locking changes what Angle() reports but leaves targetAngle alone, which the checks below
    // rely on to show that drags had no effect.
    rotator->Lock(zone);
    EXPECT_TRUE(rotator->isLocked);
    EXPECT_TRUE(Near(rotator->Angle(), {0, 90, 0}, 1e-3f));

    int focus = 0;
    auto token = RotatorVXT::OnFocusCamera.Subscribe([&](Transform*, bool) { ++focus; });
    rotator->UpdateInput({500, 500});
    rotator->Focus(true);
    rotator->Refocus(true);
    EXPECT_EQ(focus, 0);
    EXPECT_TRUE(Near(rotator->targetAngle, {0, 0, 0}, 1e-3f)) << "drags are ignored";
    rotator->rotateSpeed = 100.0f;
    rotator->UpdateRotation();
    EXPECT_TRUE(SameRotation(Pivot()->rotation(), Quaternion::Euler(0, 90, 0), 1e-2f));

    rotator->Unlock();
    // Copies the zone's angle into the target after unlocking. Without it the view would turn back
    // to the old target of 0; with it the next drag adds 50 x 0.2 = 10 degrees to 90.
    rotator->SyncWithLockAngle();
    EXPECT_TRUE(Near(rotator->Angle(), {0, 90, 0}, 1e-3f)) << "the view stays where the zone left it";
    rotator->UpdateInput({50, 0});
    EXPECT_NEAR(rotator->targetAngle.y, 100.0f, 1e-3f);
}

TEST_F(RotatorTest, SensitivityComesFromTheStoredSettingAndFollowsItsChanges) {
    // Stored before the data manager is created, so the manager and the rotator's first frame
    // start from 0 and not from the default.
    platform::PlayerPrefs::SetFloat("sensitive_seting", 0.0f);
    auto* data = platform::GameObject::Create("Data")->AddComponent<DataManagerVXT>();
    Make();
    EXPECT_FLOAT_EQ(rotator->rotateStrength, 0.1f) << "base - range at 0";
    data->SetSensitiveSeting(1.0f);
    EXPECT_FLOAT_EQ(rotator->rotateStrength, 0.3f) << "base + range at 1";
    data->SetSensitiveSeting(0.5f);
    EXPECT_FLOAT_EQ(rotator->rotateStrength, 0.2f);
    rotator->UpdateInput({10, 0});
    EXPECT_FLOAT_EQ(rotator->targetAngle.y, 2.0f);
}

TEST_F(RotatorTest, WithoutADataManagerTheStoredDefaultApplies) {
    Make();
    // The store is empty, and the result equals the base strength, the same as a setting of 0.5.
    EXPECT_FLOAT_EQ(rotator->rotateStrength, 0.2f);
}

}  // namespace
