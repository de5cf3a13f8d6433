#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIFactory.h"
#include "platform/window/UiPointerBridge.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

TEST(UiPointerBridgeTest, WindowPointsScaleToTheScreenTheUiLaysOutAgainst) {
    struct Case {
        Vector2 window;
        int ww, wh, sw, sh;
        Vector2 expected;
    };
    const std::vector<Case> cases = {
        {{100, 50}, 1280, 720, 1280, 720, {100, 50}},  // in sync: unchanged
        {{640, 360}, 1280, 720, 640, 360, {320, 180}},
        {{10, 20}, 0, 0, 640, 360, {10, 20}},  // a window of no size leaves the point alone
    };
    for (const Case& c : cases) {
        const Vector2 p = UiPointerBridge::WindowToScreen(c.window, c.ww, c.wh, c.sw, c.sh);
        EXPECT_EQ(p, c.expected) << c.window.x << "," << c.window.y;
    }
}

class UiPointerBridgeRuntimeTest : public RuntimeTest {
  protected:
    UiPointerBridgeRuntimeTest() { Screen::SetSize(640, 360); }
    ~UiPointerBridgeRuntimeTest() override { Screen::Reset(); }
};

TEST_F(UiPointerBridgeRuntimeTest, TouchesPressAndReleaseButtonsThroughTheEventSystem) {
    GameObject* canvas = UIFactory::CreateCanvas("Canvas");
    Button* button = UIFactory::CreateButton("Play", canvas, {0, 0}, {100, 50});  // 270..370 x 155..205
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto& events = EventSystem::Get();

    // The window is twice the screen size: window (640, 360) is the screen centre.
    const int ww = 1280, wh = 720;
    UiPointerBridge::Forward({{0, TouchPhase::Began, {640, 360}, {}}}, events, ww, wh);
    UiPointerBridge::Forward({{0, TouchPhase::Stationary, {640, 360}, {}}}, events, ww, wh);
    UiPointerBridge::Forward({{0, TouchPhase::Ended, {640, 360}, {}}}, events, ww, wh);
    EXPECT_EQ(clicks, 1);

    // Pressed on the button, released off it: no click. A canceled touch releases too.
    UiPointerBridge::Forward({{1, TouchPhase::Began, {640, 360}, {}}}, events, ww, wh);
    UiPointerBridge::Forward({{1, TouchPhase::Moved, {100, 100}, {}}}, events, ww, wh);
    UiPointerBridge::Forward({{1, TouchPhase::Canceled, {100, 100}, {}}}, events, ww, wh);
    EXPECT_EQ(clicks, 1);

    // Window y is up from the bottom: a point in the bottom band misses the centred button.
    UiPointerBridge::Forward({{0, TouchPhase::Began, {640, 100}, {}}}, events, ww, wh);
    UiPointerBridge::Forward({{0, TouchPhase::Ended, {640, 100}, {}}}, events, ww, wh);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::testing
