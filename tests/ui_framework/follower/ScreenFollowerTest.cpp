// Screen followers over world objects: a 1280 x 720 overlay HUD whose follower layer fills the screen with
// its pivot at the centre, a camera at (0, 1, -10) looking down +z, and a follow point in the world.

#include <memory>

#include "platform/content/Json.h"
#include "platform/content/Prefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/Matchers.h"
#include "ui_framework/follower/BasicFP.h"
#include "ui_framework/follower/TransformFollowerManager.h"

namespace ZOVExtension::GUI {
namespace {

using platform::Vector2;
using platform::Vector3;

// Builds the follower's prefab from JSON, so no asset is needed. Both anchors at (0.5, 0.5) make
// anchoredPosition count from the layer's centre, the same origin that Expected uses. `fixedPoint`
// goes into notFollowByTransform and also picks a separate path and name for that kind.
std::shared_ptr<platform::Prefab> FollowerTemplate(bool fixedPoint) {
    platform::Json tree = {
        {"name", fixedPoint ? "Fixed Follower" : "Follower"},
        {"components",
         {{{"type", "RectTransform"},
           {"fields", {{"anchorMin", {0.5, 0.5}}, {"anchorMax", {0.5, 0.5}}, {"sizeDelta", {80, 30}}}}},
          {{"type", "TransformFollowerUI"}, {"fields", {{"notFollowByTransform", fixedPoint}}}}}}};
    return std::make_shared<platform::Prefab>(fixedPoint ? "Prefabs/FixedFollower" : "Prefabs/Follower",
                                              tree);
}

// Builds the whole scene in the constructor but runs no frame, so a test decides for itself
// whether followers are asked for before or after the first one.
class ScreenFollowerTest : public testing::FrameworkTest {
  protected:
    ScreenFollowerTest() {
        platform::Screen::SetSize(1280, 720);
        auto* camObject = platform::GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->transform()->SetPosition({0, 1, -10});
        camera = camObject->AddComponent<platform::Camera>();

        auto* hud = platform::GameObject::Create("HUD");
        hud->AddComponent<platform::RectTransform>();
        canvas = hud->AddComponent<platform::Canvas>();
        auto* layerObject = platform::GameObject::Create("Followers");
        layerObject->transform()->SetParent(hud->transform());
        layer = layerObject->AddComponent<platform::RectTransform>();
        // Anchors on opposite corners with a zero sizeDelta give the layer exactly its parent's
        // size, which Expected relies on when it subtracts half of 1280 x 720.
        layer->anchorMin = {0, 0};
        layer->anchorMax = {1, 1};
        layer->SetSizeDelta({0, 0});
        manager = hud->AddComponent<TransformFollowerManager>();
        manager->worldFollowerParent = platform::Handle<platform::RectTransform>(layer);
        manager->mainCavas = platform::Handle<platform::Canvas>(canvas);

        auto* pointObject = platform::GameObject::Create("Point");
        // At the camera's height and to the right of its axis, so the expected offset has a
        // positive x and a y of zero.
        pointObject->transform()->SetPosition({2, 1, 0});
        point = pointObject->AddComponent<BasicFP>();
        point->followerTemplate = FollowerTemplate(false);
    }
    ~ScreenFollowerTest() override { platform::Screen::Reset(); }

    // Where a world point shows in the layer: its screen pixel less the screen centre.
    Vector2 Expected(const Vector3& world) const {
        // A pixel at (640, 360) becomes (0, 0). The two halves are written out, so they must
        // change together with the screen size set in the constructor.
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x - 640.0f, screen.y - 360.0f};
    }
    int ActiveFollowers() const {
        int count = 0;
        // Tests each child's own active flag. A recycled follower is switched off, so it is not
        // counted even if it stays under the layer.
        for (auto* child : layer->transform()->Children()) count += child->gameObject()->activeSelf() ? 1 : 0;
        return count;
    }

    platform::Camera* camera = nullptr;
    platform::Canvas* canvas = nullptr;
    platform::RectTransform* layer = nullptr;
    TransformFollowerManager* manager = nullptr;
    BasicFP* point = nullptr;
};

TEST_F(ScreenFollowerTest, FollowerStandsOverItsPointFromTheFrameItIsSpawned) {
    rt.Step();
    EXPECT_EQ(point->SpawnedFollower(), nullptr) << "none until something asks";
    // Follower() spawns on demand, while SpawnedFollower() only reports what exists; the null
    // check above would be pointless with the former.
    auto* follower = point->Follower();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->transform()->parent(), layer->transform());
    // Before any late frame has run.
    EXPECT_TRUE(test_support::Near(follower->Rect()->anchoredPosition(), Expected({2, 1, 0}), 0.01f));
    EXPECT_GT(follower->Rect()->anchoredPosition().x, 0.0f) << "right of the centre";
    EXPECT_NEAR(follower->Rect()->anchoredPosition().y, 0.0f, 0.01f) << "level with the camera";
    EXPECT_EQ(point->Follower(), follower) << "asking again gives the same follower";
}

TEST_F(ScreenFollowerTest, FollowsTheTargetAndTheCameraEveryLateFrame) {
    auto* follower = point->Follower();
    point->transform()->SetPosition({-3, 2, 4});
    rt.Step();
    EXPECT_TRUE(test_support::Near(follower->Rect()->anchoredPosition(), Expected({-3, 2, 4}), 0.01f));
    // The camera now shares the target's x and y and looks straight along z, so the target lies on
    // its axis and maps to the centre of the layer.
    camera->transform()->SetPosition({-3, 2, -6});
    rt.Step();
    EXPECT_TRUE(test_support::Near(follower->Rect()->anchoredPosition(), Vector2(0, 0), 0.01f));
    // Checks the computed mapping as well as the position applied to the rectangle.
    EXPECT_TRUE(test_support::Near(follower->TargetAnchorPos(), Vector2(0, 0), 0.01f));
}

TEST_F(ScreenFollowerTest, FixedPointFollowerKeepsWhereItsTargetWas) {
    // The template has to be swapped before the first Follower() call, because that call spawns
    // from it.
    point->followerTemplate = FollowerTemplate(true);
    auto* follower = point->Follower();
    const Vector2 at = follower->Rect()->anchoredPosition();
    point->transform()->SetPosition({-4, 0, 3});
    rt.Run(3);
    EXPECT_TRUE(test_support::Near(follower->Rect()->anchoredPosition(), at, 0.01f));
    // Comparing with the original world position rules out a follower that stayed still only
    // because it was never placed.
    EXPECT_TRUE(test_support::Near(at, Expected({2, 1, 0}), 0.01f));
}

TEST_F(ScreenFollowerTest, HidingThePointHidesTheSameFollower) {
    auto* follower = point->Follower();
    // The id is noted now so that a replacement spawned on showing the point again would be
    // noticed.
    const auto id = follower->GetInstanceID();
    point->gameObject()->SetActive(false);
    EXPECT_FALSE(follower->gameObject()->activeSelf());
    EXPECT_EQ(point->SpawnedFollower(), follower) << "kept, not recycled";
    point->gameObject()->SetActive(true);
    EXPECT_TRUE(follower->gameObject()->activeSelf());
    EXPECT_EQ(point->Follower()->GetInstanceID(), id) << "not spawned again";
}

TEST_F(ScreenFollowerTest, RespawnRecyclesTheOldFollowerFirstSoAPointNeverOwnsTwo) {
    auto* first = point->Follower();
    point->RespawnFollower();
    // Counted straight after the respawn, without a frame between, so the old follower must
    // already be off by the time the call returns.
    EXPECT_EQ(ActiveFollowers(), 1);
    ASSERT_NE(point->SpawnedFollower(), nullptr);
    point->DestroyFollower();
    EXPECT_EQ(point->SpawnedFollower(), nullptr);
    // The pointer can still be read because recycling parks the object instead of destroying it.
    // The check holds whether the respawn used another object or took this one back out of the
    // pool.
    EXPECT_TRUE(first->IsInPool);
    EXPECT_EQ(ActiveFollowers(), 0);
}

TEST_F(ScreenFollowerTest, FollowerRecycledElsewhereIsNoLongerThePointsOwn) {
    auto* follower = point->Follower();
    // Recycled directly on the follower, not through the point, which must still stop regarding it
    // as its own.
    follower->Recycle();
    EXPECT_EQ(point->SpawnedFollower(), nullptr);
    // Hiding and showing the point leaves the parked follower parked.
    point->gameObject()->SetActive(false);
    // If the point still held the parked follower, showing the point would switch on an object
    // that belongs to the pool.
    point->gameObject()->SetActive(true);
    EXPECT_FALSE(follower->gameObject()->activeSelf());
    EXPECT_EQ(ActiveFollowers(), 0);
    ASSERT_NE(point->Follower(), nullptr) << "asking spawns a fresh one";
    EXPECT_EQ(ActiveFollowers(), 1);
}

TEST_F(ScreenFollowerTest, LostTargetParksAndADestroyedPointTakesItsFollower) {
    auto* other = platform::GameObject::Create("Other")->AddComponent<BasicFP>();
    other->followerTemplate = point->followerTemplate;
    auto* orphan = other->Follower();
    auto* follower = point->Follower();
    // The handle reads null once its object is destroyed, whereas the raw pointer would dangle and
    // could not be checked.
    const auto handle = platform::Handle<TransformFollowerUI>(follower);
    // A target gone with its follower still spawned: parked at (100, 100).
    orphan->SetFollowTarget(nullptr);
    // The parked position is checked after a frame, since followers update their place in the late
    // part of it.
    rt.Step();
    EXPECT_TRUE(
        test_support::Near(orphan->Rect()->anchoredPosition(), TransformFollowerUI::kLostTargetPos, 0.01f));
    platform::Destroy(point->gameObject());
    rt.Step();
    EXPECT_EQ(handle.Get(), nullptr) << "destroyed with the point, not recycled";
}

TEST_F(ScreenFollowerTest, WithoutACameraEveryMappingLooksAgain) {
    // One live follower is required, since the log lines counted below come from its mapping in
    // each frame.
    auto* follower = point->Follower();
    platform::Destroy(camera->gameObject());
    // Lets the camera's destruction finish before the capture starts, so whatever this frame logs
    // stays out of the count.
    rt.Step();
    platform::LogCapture log;
    rt.Run(3);
    size_t looks = 0;
    for (const auto& line : log.Lines()) looks += line.text == "Get cam" ? 1 : 0;
    // One follower over three frames gives three lines; fewer would mean that the search stops
    // after a failure, and a camera added later might not be found.
    EXPECT_EQ(looks, 3u);
    // Without a camera the mapping falls back to (0, 0). This call comes after the count, so a
    // search of its own does not disturb it.
    EXPECT_TRUE(test_support::Near(follower->TargetAnchorPos(), Vector2(0, 0), 0.01f));
}

TEST_F(ScreenFollowerTest, EmphasisScalesUpAndBack) {
    auto* follower = point->Follower();
    follower->ScaleUp();
    // 20 frames are a third of a second, enough for the scaling to have finished.
    rt.Run(20);
    EXPECT_NEAR(follower->transform()->localScale().x, TransformFollowerUI::kEmphasisScale, 1e-4f);
    follower->ScaleDown();
    // Five frames leave the way down unfinished. If that tween survived the next ScaleUp, both
    // would write the scale and it could end at the smaller size.
    rt.Run(5);
    follower->ScaleUp();  // kills the way down mid-tween
    rt.Run(20);
    EXPECT_NEAR(follower->transform()->localScale().x, TransformFollowerUI::kEmphasisScale, 1e-4f);
    // Angles are in degrees counted from the +x axis, so straight up is 90.
    EXPECT_FLOAT_EQ(TransformFollowerUI::GetRightZAngle({0, 1}), 90.0f);
}

TEST_F(ScreenFollowerTest, TemplateOfAnotherTypeSpawnsNothing) {
    // A valid prefab that lacks the TransformFollowerUI component, so instantiating it cannot
    // yield a follower.
    platform::Json tree = {{"name", "Plain"}, {"components", {{{"type", "RectTransform"}}}}};
    point->followerTemplate = std::make_shared<platform::Prefab>("Prefabs/Plain", tree);
    platform::LogCapture log;
    EXPECT_EQ(point->Follower(), nullptr);
    EXPECT_GT(log.Count(platform::LogLevel::Error), 0u);
    // The failed attempt must not leave a visible plain object behind in the layer.
    EXPECT_EQ(ActiveFollowers(), 0);
}

}  // namespace
}  // namespace ZOVExtension::GUI
