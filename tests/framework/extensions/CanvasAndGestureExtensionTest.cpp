/*
 * Checks the canvas helpers and the touch helpers against a real canvas, camera and input system.
 * The canvas tests build nodes through the UI factory and compare rectangles or anchor positions
 * before and after a call. The gesture tests install a scripted input source, push events into it
 * and step the runtime once, after which the static helpers read the touches of that frame. Screen
 * and input are shared static state, so each fixture sets up or resets what it uses.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "framework/extensions/CanvasUIExtension.h"
#include "framework/extensions/GestureExtension.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIFactory.h"
#include "tests/framework/FrameworkFixture.h"

namespace ZOVExtension::testing {
namespace {

using platform::Vector2;
using platform::Vector3;

class CanvasUIExtensionTest : public FrameworkTest {
  protected:
    void TearDown() override {
        platform::Screen::Reset();
        FrameworkTest::TearDown();
    }
};

TEST_F(CanvasUIExtensionTest, AlphaAndSprite) {
    platform::GameObject* canvas = platform::UIFactory::CreateCanvas("C");
    platform::Image* img = platform::UIFactory::CreateImage("I", canvas);
    img->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    // Only the fourth component may change; the three colour components must come through as they
    // were.
    CanvasUIExtension::SetAlpha(img, 0.25f);
    EXPECT_EQ(img->color(), platform::Color(0.2f, 0.4f, 0.6f, 0.25f));

    CanvasUIExtension::SetSprite(img, platform::Sprite::Create("coin", {64, 32}));
    ASSERT_NE(img->sprite(), nullptr);
    EXPECT_EQ(img->sprite()->name(), "coin");
    // Setting a sprite also resizes the rectangle to the sprite's own 64 by 32.
    EXPECT_EQ(img->rectTransform()->rect().width, 64.0f);
    EXPECT_EQ(img->rectTransform()->rect().height, 32.0f);
}

TEST_F(CanvasUIExtensionTest, SetPivotKeepsTheRectangleInPlace) {
    struct Case {
        Vector2 oldPivot, newPivot, size, position;
    };
    platform::GameObject* canvas = platform::UIFactory::CreateCanvas("C");
    // Moving a pivot alone would shift the rectangle, so the position has to make up for it. In
    // the first case the pivot moves by half of 100 by 50, so the anchored position must go from
    // (10, 20) to (-40, -5).
    for (const Case& c :
         {Case{{0.5f, 0.5f}, {0, 0}, {100, 50}, {10, 20}}, Case{{0, 0}, {1, 1}, {200, 80}, {-30, 5}},
          Case{{0.25f, 0.75f}, {0.5f, 0.0f}, {40, 40}, {0, 0}}}) {
        platform::GameObject* node = platform::UIFactory::CreateNode("N", canvas);
        auto* rect = node->GetComponent<platform::RectTransform>();
        rect->pivot = c.oldPivot;
        rect->SetSizeDelta(c.size);
        rect->SetAnchoredPosition(c.position);
        Vector3 before[4], after[4];
        rect->GetWorldCorners(before);
        CanvasUIExtension::SetPivot(rect, c.newPivot);
        rect->GetWorldCorners(after);
        // Without this check a call that did nothing would also leave the corners in place and
        // pass.
        EXPECT_EQ(rect->pivot, c.newPivot);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(before[i], after[i]) << "corner " << i;
    }
    CanvasUIExtension::SetPivot(nullptr, {0, 0});  // a missing rect transform is ignored
}

TEST_F(CanvasUIExtensionTest, CanvasAnchorPositionIsRelativeToTheCanvasCentre) {
    platform::Screen::SetSize(1920, 1080);
    platform::GameObject* camGo = platform::GameObject::Create("Cam");
    auto* cam = camGo->AddComponent<platform::Camera>();
    cam->fieldOfView = 60.0f;
    platform::GameObject* canvas = platform::UIFactory::CreateCanvas("C");
    auto* canvasRect = canvas->GetComponent<platform::RectTransform>();
    const platform::Rect r = canvasRect->rect();

    // Straight ahead is the centre; on the top edge of the view it is half the canvas height up.
    const Vector2 centre = CanvasUIExtension::ConvertToCanvasAnchorPos({0, 0, 10}, cam, canvasRect);
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    // The field of view is 60 degrees from bottom to top, so the upper edge lies 30 degrees above
    // the axis: at depth 10 that is 10 * tan 30, about 5.77.
    const float top = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    const Vector2 edge = CanvasUIExtension::ConvertToCanvasAnchorPos({0, top, 10}, cam, canvasRect);
    EXPECT_NEAR(edge.x, 0.0f, 1e-2f);
    EXPECT_NEAR(edge.y, r.height * 0.5f, 1e-2f);
}

class GestureExtensionTest : public FrameworkTest {
  protected:
    GestureExtensionTest() {
        auto s = std::make_unique<platform::ScriptedInputSource>();
        // The raw pointer is taken before the move, because the input system owns the source from
        // then on. It may be used only while that source stays installed.
        script = s.get();
        platform::InputSystem::Get().SetSource(std::move(s));
    }
    // Events are pushed before the step so that this very frame reports them.
    void Frame(std::initializer_list<platform::InputEvent> events) {
        for (const auto& e : events) script->Push(e);
        rt.Step();
    }
    platform::ScriptedInputSource* script = nullptr;
};

TEST_F(GestureExtensionTest, FingerPositionsByTouchId) {
    // One frame without events shows that both helpers return zero when no finger is down.
    rt.Step();
    EXPECT_EQ(GestureExtension::TouchPosition(), Vector3::Zero());
    EXPECT_EQ(GestureExtension::GetFingerPosition(0), Vector3::Zero());

    // The ids are out of order and have a gap, so a lookup that took the id for a list index would
    // fail.
    Frame({platform::InputEvent::TouchDown(3, {100, 200}), platform::InputEvent::TouchDown(1, {5, 6})});
    EXPECT_EQ(GestureExtension::GetFingerPosition(3), Vector3(100, 200, 0));
    EXPECT_EQ(GestureExtension::GetFingerPosition(1), Vector3(5, 6, 0));
    EXPECT_EQ(GestureExtension::GetFingerPosition(7), Vector3::Zero());
    EXPECT_EQ(GestureExtension::TouchPosition(), Vector3(5, 6, 0));
    EXPECT_FALSE(GestureExtension::IsMouseOverEntity());

    Frame({platform::InputEvent::TouchUp(1), platform::InputEvent::TouchUp(3)});
    // One more empty frame gets past the frame in which the touches end, and only then must both
    // ids be gone.
    Frame({});
    EXPECT_EQ(GestureExtension::GetFingerPosition(3), Vector3::Zero());
    EXPECT_EQ(GestureExtension::TouchPosition(), Vector3::Zero());
}

}  // namespace
}  // namespace ZOVExtension::testing
