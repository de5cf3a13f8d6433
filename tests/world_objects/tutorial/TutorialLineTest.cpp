// The guide line between two transforms and its scrolling texture.

#include "world_objects/tutorial/TutorialLineVXT.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/pool/PoolObjects.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "tests/support/Matchers.h"
#include "world_objects/tutorial/LineOffsetAnimationVXT.h"

namespace world_objects::testing {
namespace {

using platform::GameObject;
using platform::Vector3;

class TutorialLineTest : public ::testing::Test {
  protected:
    // A step of 1/64 s is exact in binary floating point, so 64 frames add up to one second
    // without rounding drift.
    TutorialLineTest() : rt(std::make_unique<platform::ManualClock>(1.0 / 64.0)) {
        // Set before either test body runs, because the first test loads its prefab by a content
        // path.
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
    }
    platform::Runtime rt;
};

TEST_F(TutorialLineTest, TheLineRunsBetweenItsEndsRaisedAndEmptiesWhenAnEndIsGone) {
    auto* line = ZOVExtension::PoolObjects::Ins()->Spawn<TutorialLineVXT>(
        platform::Resources::LoadTemplate("Prefabs/TutorialLine"));
    ASSERT_NE(line, nullptr);
    platform::LineRenderer* renderer = line->line.Get();
    ASSERT_NE(renderer, nullptr);
    GameObject* from = GameObject::Create("Player");
    GameObject* to = GameObject::Create("Worker");
    from->transform()->SetPosition(Vector3(1, 0, 2));
    to->transform()->SetPosition(Vector3(-4, 1, 6));

    rt.Step();
    EXPECT_EQ(renderer->positionCount(), 0) << "no ends, no line";
    line->SetTarget(from->transform(), to->transform());
    rt.Step();
    ASSERT_EQ(renderer->positionCount(), 2);
    // Each end is drawn 0.2 above its transform: y 0 becomes 0.2 here, and y 1 becomes 1.2 at the
    // other end.
    EXPECT_TRUE(test_support::Near(renderer->GetPosition(0), Vector3(1, 0.2f, 2), 1e-4f));
    EXPECT_TRUE(test_support::Near(renderer->GetPosition(1), Vector3(-4, 1.2f, 6), 1e-4f));
    to->transform()->SetPosition(Vector3(0, 0, 0));
    rt.Step();
    EXPECT_TRUE(
        test_support::Near(renderer->GetPosition(1), Vector3(0, 0.2f, 0), 1e-4f));  // it follows its ends

    // Two frames pass before the check, so the test does not pin down which of them empties the
    // line.
    platform::Destroy(to);
    rt.Step();
    rt.Step();
    EXPECT_EQ(renderer->positionCount(), 0) << "its end was destroyed";
    // Both ends are alive here, so an empty line after the next frame is owed to ClearTarget and
    // not to the destroyed end.
    line->SetTarget(from->transform(), from->transform());
    line->ClearTarget();
    rt.Step();
    EXPECT_EQ(renderer->positionCount(), 0);

    // No frame runs between Init and the checks: the points must be written at once, with the same
    // 0.2 lift.
    line->Init({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 1)});
    ASSERT_EQ(renderer->positionCount(), 3);
    EXPECT_TRUE(test_support::Near(renderer->GetPosition(2), Vector3(1, 0.2f, 1), 1e-4f));
}

TEST_F(TutorialLineTest, TheTextureScrollsAlongTheLineOnGameTime) {
    GameObject* go = GameObject::Create("Line");
    auto* renderer = go->AddComponent<platform::LineRenderer>();
    auto* scroll = go->AddComponent<LineOffsetAnimationVXT>();
    scroll->speed = 2.0f;
    rt.Run(64);
    const platform::Vector2 after = renderer->material()->mainTextureOffset();
    // One of the 64 frames is not counted: 2 * 63/64 = 1.96875. A frame moves the offset by
    // 0.03125, so the 0.05 tolerance accepts one frame more or less.
    EXPECT_NEAR(after.x, 2.0f * (63.0f / 64.0f), 0.05f) << "two units a second once it started";
    EXPECT_FLOAT_EQ(after.y, 0.0f);
    platform::Time::SetTimeScale(0.0f);
    rt.Run(64);
    EXPECT_FLOAT_EQ(renderer->material()->mainTextureOffset().x, after.x) << "scaled clock";
    // The scale is set through a static call, so it is put back for whatever runs next; EXPECT
    // failures above do not skip this line.
    platform::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace world_objects::testing
