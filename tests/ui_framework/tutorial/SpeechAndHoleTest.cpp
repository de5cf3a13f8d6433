// The typed dialogue box and the touch hole of the tutorial kit. Frames are 0.1 s.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UITestDriver.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/tutorial/Speech.h"
#include "ui_framework/tutorial/TutorialHoleController.h"

namespace ZOVExtension::testing {
namespace {

using platform::UIFactory;

// Sets the typing delay to one frame per character and the wait after a finished line to ten
// frames, so the tests can count frames instead of seconds.
class SpeechTest : public FrameworkTest {
  protected:
    SpeechTest() : FrameworkTest(0.1) {}
    void SetUp() override {
        FrameworkTest::SetUp();
        platform::Screen::SetSize(1000, 1000);
        platform::GameObject* canvas = UIFactory::CreateCanvas("Dialog");
        button = UIFactory::CreateButton("Next", canvas, {}, {1000, 1000});
        text = UIFactory::CreateText("Line", canvas);
        speech = canvas->AddComponent<Speech>();
        speech->mainButton = button;
        speech->speechText = text;
        speech->timeDoText = 0.1f;
        speech->maxTimeWait = 1.0f;
        rt.Step();
    }
    void TearDown() override {
        platform::Screen::Reset();
        FrameworkTest::TearDown();
    }
    void Start(std::vector<std::string> lines) {
        speech->StartConversation(std::move(lines), [this] { journal.push_back("finish"); });
    }

    platform::Button* button = nullptr;
    platform::Text* text = nullptr;
    Speech* speech = nullptr;
};

// No frame runs between the start and the checks, so finish has to be called within
// StartConversation itself.
TEST_F(SpeechTest, EmptyConversationFinishesAtOnce) {
    Start({});
    EXPECT_EQ(journal, std::vector<std::string>{"finish"});
    EXPECT_FALSE(speech->gameObject()->activeSelf());
}

// Walks through two lines: the first is completed by a tap and left by waiting, the second is
// typed to its end and left by a tap.
TEST_F(SpeechTest, LinesTypeOutATapCompletesThemAndATypedLineMovesOnByItself) {
    Start({"Hello", "A_B"});
    rt.Run(2);
    EXPECT_EQ(text->text(), "He");
    button->Click();  // completes the line being typed
    EXPECT_EQ(text->text(), "Hello");
    EXPECT_FALSE(speech->isTexting);
    // Five frames are 0.5 s, still short of the 1 s wait. The seven that follow bring it to 1.2 s,
    // which is past it.
    rt.Run(5);
    EXPECT_EQ(text->text(), "Hello") << "waits up to maxTimeWait";
    rt.Run(7);
    // Either state is accepted because the second line has only three characters and may be partly
    // or fully typed by this frame.
    EXPECT_TRUE(speech->isTexting || text->text() == "A\nB") << "moved on to the next line";
    rt.Run(5);
    // The underscore in "A_B" is displayed as a line break.
    EXPECT_EQ(text->text(), "A\nB") << "A above B";
    button->Click();  // typed already: next, past the last line
    EXPECT_EQ(journal, std::vector<std::string>{"finish"});
    EXPECT_FALSE(speech->gameObject()->activeSelf());
}

// Tags take up no count and are never cut in half, so a partly typed line cannot show a broken tag
// on screen.
TEST(SpeechText, TypingKeepsRichTextTagsWholeAndCountsCharactersNotBytes) {
    EXPECT_EQ(Speech::TypedPrefix("<b>Hi</b> you", 1), "<b>H");
    // The second visible character is the last inside the tag, so the closing tag comes along with
    // it. With a count of 1 the tag is still open.
    EXPECT_EQ(Speech::TypedPrefix("<b>Hi</b> you", 2), "<b>Hi</b>");
    // In UTF-8 é takes two bytes, so a prefix of two characters is three bytes long. Cutting after
    // two bytes would split the letter.
    EXPECT_EQ(Speech::TypedPrefix("héllo", 2), "hé");
    // Counts a, b and é; the opening and closing colour tags add nothing.
    EXPECT_EQ(Speech::CharacterCount("<color=#FF0000>ab</color>é"), 3);
}

// Puts a full-screen shade over two buttons, with a hole that matches Target in place and size
// while Other stays outside it.
class HoleTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        platform::Screen::SetSize(1000, 1000);
        platform::GameObject* canvas = UIFactory::CreateCanvas("Screen");
        target = UIFactory::CreateButton("Target", canvas, {0, 0}, {100, 100});
        other = UIFactory::CreateButton("Other", canvas, {300, 300}, {100, 100});
        // Created after both buttons, so it lies on top of them and takes their touches unless the
        // hole lets them through.
        shade = UIFactory::CreateImage("Shade", canvas, {}, {1000, 1000});
        hole = shade->gameObject()->AddComponent<TutorialHoleController>();
        hole->rect = UIFactory::CreateNode("Hole", canvas, {0, 0}, {100, 100})
                         ->GetComponent<platform::RectTransform>();
        rt.Step();
    }
    void TearDown() override {
        platform::Screen::Reset();
        FrameworkTest::TearDown();
    }
    platform::Button* target = nullptr;
    platform::Button* other = nullptr;
    platform::Image* shade = nullptr;
    TutorialHoleController* hole = nullptr;
};

TEST_F(HoleTest, ShadeLetsTouchesThroughItsHoleOnly) {
    EXPECT_TRUE(platform::UITestDriver::Tap("Screen/Target"));
    // The flag is static and follows the latest touch: true after the tap inside the hole, false
    // after the one outside.
    EXPECT_TRUE(TutorialHoleController::IsInTutorialZone);
    EXPECT_FALSE(platform::UITestDriver::Tap("Screen/Other"));
    EXPECT_FALSE(TutorialHoleController::IsInTutorialZone);
    // Target lies inside the hole and could be tapped a moment ago, so only the switched-off
    // filter can explain the blocked tap.
    hole->SetEnabled(false);
    EXPECT_FALSE(platform::UITestDriver::Tap("Screen/Target"))
        << "a disabled filter lets the shade block all";
}

}  // namespace
}  // namespace ZOVExtension::testing
