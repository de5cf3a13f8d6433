/*
 * Plays scripted finger events through the input layer and the UI event system into a touch panel,
 * and checks the drag deltas it raises and the moments it lets a finger go. Events queued on the
 * script are consumed by the next runtime step, where a forwarder turns touches into pointer
 * events for the panel. Results come back through a static change event, whose subscriber appends
 * each delta to a list. Two of the tests switch the forwarder off and hand the press to the panel
 * themselves, so that pointer events and raw touches can disagree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIFactory.h"
#include "platform/window/UiPointerBridge.h"
#include "screens/widgets/UITouchPanelVXT.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using platform::InputEvent;
using platform::Vector2;
using platform::Vector3;

// Hands touches to the UI event system right after input is polled, as the window does.
class PointerForwarder : public platform::FrameSystem {
  public:
    // Cleared by tests that need the input layer to see a touch while the event system hears
    // nothing of it.
    bool enabled = true;
    void PollInput() override {
        if (!enabled) return;
        platform::UiPointerBridge::Forward(platform::InputSystem::Get().touches(),
                                           platform::EventSystem::Get(), platform::Screen::width(),
                                           platform::Screen::height());
    }
};

class TouchPanelTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    TouchPanelTest() {
        auto source = std::make_unique<platform::ScriptedInputSource>();
        // The raw pointer is taken before the move; from then on the input system owns the source,
        // and the fixture only pushes events into it.
        script = source.get();
        platform::InputSystem::Get().SetSource(std::move(source));
        forwarder = &rt.AddSystem(std::make_unique<PointerForwarder>());
        platform::GameObject* canvas = platform::UIFactory::CreateCanvas("HUD");
        platform::GameObject* area = platform::UIFactory::CreateFullNode("Touch Panel", canvas);
        area->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
        panel = area->AddComponent<UITouchPanelVXT>();
        token = UITouchPanelVXT::OnChangeInput.Subscribe([this](Vector2 d) { drags.push_back(d); });
        // Gives the new objects one frame before a test pushes its first touch.
        rt.Step();
    }
    // All the events given fall into the same frame, so moves that should yield separate deltas
    // need separate calls. An empty call passes a frame with the fingers at rest.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const auto& e : events) script->Push(e);
        rt.Step();
    }

    platform::ScriptedInputSource* script = nullptr;
    PointerForwarder* forwarder = nullptr;
    UITouchPanelVXT* panel = nullptr;
    platform::EventToken token;
    std::vector<Vector2> drags;
};

TEST_F(TouchPanelTest, ADragRaisesThePixelDeltasAfterSwallowingTheFirstMove) {
    Frame({InputEvent::TouchDown(0, {300, 400})});
    EXPECT_TRUE(panel->isTouched);
    EXPECT_EQ(panel->touchedFingerID, 0);
    EXPECT_EQ(panel->lastTouchPosition, Vector3(300, 400, 0));
    for (int x = 302; x <= 310; x += 2) Frame({InputEvent::TouchMove(0, {float(x), 400})});
    // Five moves of 2 pixels: the first is swallowed.
    EXPECT_EQ(drags, (std::vector<Vector2>{{2, 0}, {2, 0}, {2, 0}, {2, 0}}));
    Frame();
    EXPECT_EQ(drags.size(), 4u) << "a finger at rest raises nothing";
    // From (310, 400) to (310, 380) only y changes, hence a delta of (0, -20).
    Frame({InputEvent::TouchMove(0, {310, 380})});
    EXPECT_EQ(drags.back(), Vector2(0, -20));
    EXPECT_EQ(panel->GetTouchedPos(), Vector3(310, 380, 0));

    Frame({InputEvent::TouchUp(0)});
    EXPECT_FALSE(panel->isTouched) << "pointer up ends the drag";
    Frame({InputEvent::TouchDown(0, {600, 100})});
    // This first move of 50 pixels is the swallowed one, so the last delta is 660 - 650 = 10.
    // Measured from the old drag's end at (310, 380), the press would have shown up as a large
    // jump.
    Frame({InputEvent::TouchMove(0, {650, 100})});
    Frame({InputEvent::TouchMove(0, {660, 100})});
    EXPECT_EQ(drags.back(), Vector2(10, 0)) << "a new press starts afresh, no jump from the old position";
}

TEST_F(TouchPanelTest, ALostFingerEndsTheDragInsteadOfJumping) {
    struct Case {
        const char* name;
        std::vector<InputEvent> lose;
    };
    const Case cases[] = {
        {"focus lost", {InputEvent::Focus(false)}},
        {"paused", {InputEvent::Pause(true)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drags.clear();
        Frame({InputEvent::TouchDown(0, {300, 400})});
        Frame({InputEvent::TouchMove(0, {310, 400})});
        // The move to 310 is swallowed and the one to 320 raises (10, 0), so one delta stands
        // before the finger is lost.
        Frame({InputEvent::TouchMove(0, {320, 400})});
        ASSERT_EQ(drags.size(), 1u);
        for (const auto& e : c.lose) script->Push(e);
        Frame();
        EXPECT_FALSE(panel->isTouched);
        // Both states are restored whichever was lost, so the next case starts from the same
        // ground.
        Frame({InputEvent::Focus(true), InputEvent::Pause(false)});
        // A drag still alive at (320, 400) would answer this touch with a jump of (-270, -350).
        Frame({InputEvent::TouchDown(0, {50, 50})});
        Frame({InputEvent::TouchUp(0)});
        Frame();
        EXPECT_EQ(drags.size(), 1u) << "nothing jumps to the other touch or the corner";
    }
}

TEST_F(TouchPanelTest, AFingerThatVanishesWithoutPointerUpEndsTheDrag) {
    // The panel hears the press, but the release reaches the input layer only (as when the event system
    // sends it elsewhere).
    forwarder->enabled = false;
    Frame({InputEvent::TouchDown(0, {300, 400})});
    platform::PointerEventData press;
    press.position = {300, 400};
    // The press is handed over after the frame in which the finger began and before the next step,
    // while that beginning is still current.
    panel->OnPointerDown(press);
    Frame({InputEvent::TouchMove(0, {310, 400})});
    Frame({InputEvent::TouchMove(0, {320, 400})});
    ASSERT_EQ(drags, (std::vector<Vector2>{{10, 0}}));
    Frame({InputEvent::TouchUp(0)});
    Frame();
    EXPECT_FALSE(panel->isTouched);
    EXPECT_EQ(drags.size(), 1u) << "no jump of (-320, -400) toward the corner";
}

TEST_F(TouchPanelTest, APressPicksTheFingerThatBeganNearItOrKeepsTheLastOne) {
    forwarder->enabled = false;
    platform::PointerEventData press;
    Frame({InputEvent::TouchDown(3, {100, 100}), InputEvent::TouchDown(5, {500, 500})});
    // The press is 12 pixels right of finger 5 and 10 below it, about 15.6 away. The panel then
    // stores the finger's own position, not that of the press.
    press.position = {512, 490};  // within 20 pixels of finger 5 only
    panel->OnPointerDown(press);
    EXPECT_EQ(panel->touchedFingerID, 5);
    EXPECT_EQ(panel->lastTouchPosition, Vector3(500, 500, 0));

    // A new frame with a new finger: 3 and 5 are still down but no longer count as just begun.
    Frame({InputEvent::TouchDown(7, {900, 900})});
    press.position = {100, 100};  // finger 3 is there but did not begin this frame
    panel->OnPointerDown(press);
    EXPECT_EQ(panel->touchedFingerID, 5) << "no finger began near the press: the last one is kept";
    EXPECT_TRUE(panel->resetTouch);
}

TEST_F(TouchPanelTest, DisablingThePanelEndsTheDragAfterATenthOfARealSecond) {
    Frame({InputEvent::TouchDown(0, {300, 400})});
    panel->SetEnabled(false);
    platform::Time::SetTimeScale(0.0f);  // the delay runs on real time
    // At 60 frames a second, four frames last about 0.067 s and eight about 0.133 s, one on each
    // side of the tenth.
    rt.Run(4);
    EXPECT_TRUE(panel->isTouched);
    rt.Run(4);
    EXPECT_FALSE(panel->isTouched);
    // The scale is set through a static call and would carry over to later code. The checks above
    // are EXPECT, so this line runs even when they fail.
    platform::Time::SetTimeScale(1.0f);
}

}  // namespace
