/*
 * Checks how a button scales while held, which object it scales, and when it clicks and sounds.
 * The fixture builds on the audio one, whose recording counts how often a clip was started.
 * Buttons are created at the centre of a 1000 x 1000 screen, so presses at (500, 500) hit them,
 * and the scale moves only as the runtime is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIFactory.h"
#include "tests/ui_framework/audio/AudioFixture.h"
#include "ui_framework/widgets/ButtonScale.h"

namespace ZOVExtension::GUI {
namespace {

// Press-scale buttons with the audio manager of the framework (its click clip is "click").
class ButtonScaleTest : public Audio::testing::AudioManagerTest {
  protected:
    ButtonScaleTest() {
        platform::Screen::SetSize(1000, 1000);
        // The audio manager has to exist before a button is clicked, as the tests count the sounds
        // it starts.
        MakeManager();
        canvas = platform::UIFactory::CreateCanvas("Canvas");
    }
    ~ButtonScaleTest() override { platform::Screen::Reset(); }

    ButtonScale* MakeButton(const char* name) {
        platform::Image* image = platform::UIFactory::CreateImage(name, canvas, {}, {200, 100});
        auto* button = image->gameObject()->AddComponent<ButtonScale>();
        button->onClick.AddListener([this] { ++clicks; });
        return button;
    }
    static float Scale(const platform::Component* c) { return c->transform()->localScale().x; }

    platform::GameObject* canvas = nullptr;
    int clicks = 0;
};

TEST_F(ButtonScaleTest, AHeldButtonShrinksInAFewFramesAndGrowsBack) {
    ButtonScale* button = MakeButton("Play");
    auto& events = platform::EventSystem::Get();
    events.PointerDown({500, 500});
    EXPECT_TRUE(button->isPressed);
    rt.Step();
    // The scale goes from 1 towards 0.9, and the first frame covers half of that 0.1.
    EXPECT_FLOAT_EQ(Scale(button), 0.95f) << "half the way in the first frame";
    rt.Run(10);
    EXPECT_NEAR(Scale(button), 0.9f, 1e-3f);
    events.PointerUp({500, 500});
    EXPECT_FALSE(button->isPressed);
    rt.Run(20);
    // The comparison is exact: the way back has to end on 1 itself and not just come closer to it.
    EXPECT_EQ(Scale(button), 1.0f) << "settled exactly";
    EXPECT_EQ(clicks, 1);

    // Disabled while held: released.
    events.PointerDown({500, 500});
    // No pointer release is sent here, so disabling the button has to clear the pressed state by
    // itself.
    button->SetEnabled(false);
    EXPECT_FALSE(button->isPressed);
}

TEST_F(ButtonScaleTest, AColourTintButtonScalesItsTargetGraphic) {
    struct Case {
        platform::Selectable::Transition transition;
        bool graphicScales;
    };
    for (const Case& c : {Case{platform::Selectable::Transition::ColorTint, true},
                          Case{platform::Selectable::Transition::None, false}}) {
        ButtonScale* button = MakeButton("Shop");
        platform::Image* icon = platform::UIFactory::CreateImage("Icon", button->gameObject(), {}, {80, 80});
        button->targetGraphic = icon;
        button->transition = c.transition;
        // The state is set directly, without a pointer event, so only the choice of the scaled
        // object is tested.
        button->isPressed = true;
        rt.Run(12);
        // Exactly one of the two shrinks. Scaling both would make the icon, a child of the button,
        // shrink twice on screen.
        EXPECT_NEAR(Scale(icon), c.graphicScales ? 0.9f : 1.0f, 1e-3f);
        EXPECT_NEAR(Scale(button), c.graphicScales ? 1.0f : 0.9f, 1e-3f);
        platform::Destroy(button->gameObject());
        rt.Step();
    }
}

TEST_F(ButtonScaleTest, EveryClickSoundsOnceButOnlyAnInteractableOneActs) {
    ButtonScale* button = MakeButton("Close");
    std::vector<std::string> named;
    // The token is held in a local for the whole test. The list it writes to is declared first and
    // so outlives it.
    auto token =
        ButtonScale::OnClickButtonCallback.Subscribe([&](const std::string& name) { named.push_back(name); });
    int presses = 0;
    button->OnPointerDownCallback = [&] { ++presses; };

    EXPECT_EQ(platform::EventSystem::Get().Tap({500, 500}), button->gameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Recording().StartCount("click"), 1) << "one sound for one click";

    button->interactable = false;
    // The tap still reaches the button: sound and static callback fire, but the click event, the
    // press callback and the shrinking do not.
    platform::EventSystem::Get().Tap({500, 500});
    EXPECT_EQ(clicks, 1) << "no click event";
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(button->isPressed) << "and no shrinking";
    EXPECT_EQ(Recording().StartCount("click"), 2) << "but the sound";
    // The callback gets the name of the button's object, once for each of the two taps.
    EXPECT_EQ(named, (std::vector<std::string>{"Close", "Close"}));

    // The button is still not interactable, yet the tap before this one made a sound, so the
    // silence now comes from the mute flag.
    button->muteClickSound = true;
    platform::EventSystem::Get().Tap({500, 500});
    EXPECT_EQ(Recording().StartCount("click"), 2);
}

}  // namespace
}  // namespace ZOVExtension::GUI
