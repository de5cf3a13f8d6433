/*
 * Drives three canvas components with made-up screen sizes and frame rates and reads back what
 * they write to the scaler, the panel's anchors or the text. Each test creates its runtime before
 * any objects, then changes Screen or Time and steps frames until the component should have
 * reacted. Screen is global state shared by the tests, so the fixture resets it on destruction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui_framework/canvas/AutoMatchCanvas.h"
#include "ui_framework/canvas/FpsLogger.h"
#include "ui_framework/canvas/UpdateCanvasSafeSize.h"

namespace ZOVExtension::GUI {
namespace {

using platform::Screen;

class CanvasHelpersTest : public ::testing::Test {
  protected:
    CanvasHelpersTest() { platform::Random::Seed(1234); }
    ~CanvasHelpersTest() override { Screen::Reset(); }

    // A runtime on the manual clock at `fps` frames a second.
    std::unique_ptr<platform::Runtime> MakeRuntime(double fps) {
        return std::make_unique<platform::Runtime>(std::make_unique<platform::ManualClock>(1.0 / fps));
    }
};

TEST_F(CanvasHelpersTest, TheCanvasMatchesTheAxisTheScreenShapeNeeds) {
    const auto rt = MakeRuntime(60);
    struct Case {
        int width, height;
        float match;  // 0 width, 1 height
    };
    // The design is 720 x 1280 (0.5625): a narrower phone matches width, a tablet or a landscape window
    // height.
    for (const Case& c : {Case{1080, 2400, 0.0f}, Case{1536, 2048, 1.0f}, Case{1280, 720, 1.0f}}) {
        // Width over height gives 0.45, 0.75 and about 1.78 for the three cases; only the first is
        // below 0.5625 and expects 0.
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        Screen::SetSize(c.width, c.height);
        platform::GameObject* canvas = platform::UIFactory::CreateCanvas("Canvas");
        auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
        // A start value that is neither 0 nor 1 makes sure the result was written by
        // AutoMatchCanvas, which has to act as it is added, since no frame runs before the check.
        scaler->matchWidthOrHeight = 0.5f;
        canvas->AddComponent<AutoMatchCanvas>();
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << "at creation";
    }

    // A window turned narrow afterwards is matched again at its next frame.
    Screen::SetSize(1280, 720);
    platform::GameObject* canvas = platform::UIFactory::CreateCanvas("Resized");
    auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
    canvas->AddComponent<AutoMatchCanvas>();
    rt->Step();
    // The later change to 0 proves something only if the value really was 1 beforehand.
    ASSERT_EQ(scaler->matchWidthOrHeight, 1.0f);
    Screen::SetSize(500, 1200);
    // 500 / 1200 is about 0.42, narrower than the design, so the match flips from height to width.
    rt->Step();
    EXPECT_EQ(scaler->matchWidthOrHeight, 0.0f);
}

TEST_F(CanvasHelpersTest, ThePanelFollowsTheSafeAreaAndSkipsAnEmptyScreen) {
    const auto rt = MakeRuntime(60);
    Screen::SetSize(1000, 2000);
    platform::GameObject* canvas = platform::UIFactory::CreateCanvas("Canvas");
    platform::GameObject* panelObject = platform::UIFactory::CreateNode("Panel", canvas);
    auto* panel = panelObject->GetComponent<platform::RectTransform>();
    auto* safe = panelObject->AddComponent<UpdateCanvasSafeSize>();
    EXPECT_EQ(panel->anchorMin, platform::Vector2(0, 0)) << "a screen without cut-outs: the whole screen";
    EXPECT_EQ(panel->anchorMax, platform::Vector2(1, 1));

    Screen::SetSafeArea({50, 100, 900, 1800});  // a notch at the top, rounded corners
    EXPECT_EQ(panel->anchorMax, platform::Vector2(1, 1)) << "followed in the next frame, not before";
    rt->Step();
    // Anchors are fractions of the screen: 50 / 1000 and 100 / 2000 give 0.05; the far corner, (50
    // + 900) / 1000 and (100 + 1800) / 2000, gives 0.95.
    EXPECT_EQ(panel->anchorMin, platform::Vector2(0.05f, 0.05f));
    EXPECT_EQ(panel->anchorMax, platform::Vector2(0.95f, 0.95f));

    Screen::SetSize(0, 0);  // minimised
    // Dividing by a zero width or height would give NaN or infinite anchors, so this frame has to
    // leave the old ones alone.
    rt->Step();
    EXPECT_EQ(panel->anchorMin, platform::Vector2(0.05f, 0.05f))
        << "an empty screen leaves the panel as it was";
    EXPECT_EQ(panel->anchorMax, platform::Vector2(0.95f, 0.95f));
    EXPECT_FALSE(std::isnan(panel->rect().width));

    Screen::SetSize(2000, 1000);  // back, turned
    rt->Step();
    // Full anchors on the new size show that the earlier cut-out rectangle does not outlive the
    // resize.
    EXPECT_EQ(panel->anchorMin, platform::Vector2(0, 0));
    EXPECT_EQ(panel->anchorMax, platform::Vector2(1, 1));
    EXPECT_EQ(safe->LastSafeArea.width, 2000.0f);
}

TEST_F(CanvasHelpersTest, TheFrameCounterReadsFramesPerSecondOfGameTime) {
    struct Case {
        double fps;
        const char* text;
        platform::Color color;
    };
    for (const Case& c :
         {Case{30, "FPS: 30", platform::Color::Red()}, Case{60, "FPS: 60", platform::Color::Green()}}) {
        SCOPED_TRACE(c.text);
        // A new runtime for each case, since the frame rate is fixed by the clock it is built
        // with.
        const auto rt = MakeRuntime(c.fps);
        auto* text = platform::UIFactory::CreateText("FPS", nullptr);
        auto* counter = text->gameObject()->AddComponent<FpsLogger>();
        counter->fpsText = text;
        counter->showFps = true;
        // 3.5 seconds of frames, 105 or 210, so that the counter has had time to produce a reading
        // before the check.
        rt->Run(static_cast<int>(c.fps * 3.5));
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(text->color(), c.color);

        // Paused, the clock stands and so does the reading.
        platform::Time::SetTimeScale(0.0f);
        const std::string before = text->text();
        counter->goodFps = 1;  // a new reading would turn green
        // Three seconds' worth of frames would be enough for a new reading if the counter went by
        // frames or real time instead of game time.
        rt->Run(static_cast<int>(c.fps * 3));
        EXPECT_EQ(text->text(), before);
        EXPECT_EQ(text->color(), c.color);
        platform::Time::SetTimeScale(1.0f);

        counter->showFps = false;
        rt->Step();
        EXPECT_EQ(text->text(), "") << "off: an empty text";
    }
}

}  // namespace
}  // namespace ZOVExtension::GUI
