// The tutorial zone on the player's trigger dispatch, the button tutorial it starts (the framework's click
// hint over a button, once per install), and the moving hand that waits for the first move.

#include <string>
#include <vector>

#include "framework/extensions/PrefsExtension.h"
#include "framework/manager/ZOVEManager.h"
#include "platform/content/Resources.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UITestDriver.h"
#include "screens/tutorial/ButtonTutorialVXT.h"
#include "screens/tutorial/MovingTutorialVXT.h"
#include "screens/tutorial/TutorialZoneVXT.h"
#include "tests/world_objects/trigger/TriggerFixture.h"
#include "ui_framework/input/ControlPositionJoyStick.h"
#include "ui_framework/tutorial/ClickTutorial.h"

namespace screens::testing {
namespace {

using platform::GameObject;
using platform::UIFactory;
using platform::UITestDriver;
using platform::Vector2;
using platform::Vector3;
using ZOVExtension::PrefsExtension;

// Fixture that adds a small HUD to the trigger tests. Area, Step, StepAt and the journal come from
// the base class: StepAt moves the player to a spot and returns what was noted during that step,
// so zone events and button presses can be compared in one list.
class TutorialTest : public world_objects::testing::TriggerTest {
  protected:
    void SetUp() override {
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        platform::Screen::SetSize(1280, 720);
        hud = UIFactory::CreateCanvas("HUD");
        attack = UIFactory::CreateButton("Attack", hud, {500, -250}, {160, 160});
        jump = UIFactory::CreateButton("Jump", hud, {300, -250}, {160, 160});
        attack->onClick.AddListener([this] { journal.push_back("attack pressed"); });
        jump->onClick.AddListener([this] { journal.push_back("jump pressed"); });
        tokens.push_back(TutorialZoneVXT::OnTutorialStart.Subscribe(
            [this](const std::string& id) { journal.push_back("start " + id); }));
    }
    void TearDown() override {
        // The callbacks capture this fixture, so the subscriptions are dropped first, before the
        // rest is torn down.
        tokens.clear();
        platform::Screen::Reset();
    }
    TutorialZoneVXT* Zone(const std::string& id, float x) {
        auto* zone = Area(id + " zone", x, 0)->AddComponent<TutorialZoneVXT>();
        zone->id = id;
        return zone;
    }
    // Each listener made here gets the same attack button, so the id alone decides which zone
    // starts it. The fields are filled in before the test's first Step.
    ButtonTutorialVXT* Listener(const std::string& id) {
        auto* t = GameObject::Create(id + " tutorial")->AddComponent<ButtonTutorialVXT>();
        t->id = id;
        t->attackButton = attack;
        t->canvas = hud->GetComponent<platform::Canvas>();
        return t;
    }
    // Null covers both cases, no hint made yet and a hint that exists but is not showing, so tests
    // need only one check.
    ClickTutorial* Hint() const {
        ClickTutorial* h = hud->GetComponentInChildren<ClickTutorial>();
        return h && h->IsShowing() ? h : nullptr;
    }

    GameObject* hud = nullptr;
    platform::Button* attack = nullptr;
    platform::Button* jump = nullptr;
    std::vector<platform::EventToken> tokens;
};

TEST_F(TutorialTest, AZoneAnnouncesItsTutorialOncePerEntry) {
    Zone("buy_worker", 4);
    Step();
    EXPECT_EQ(StepAt(4, 0), Notes{"start buy_worker"});
    // The small shift to (4.2, 0.2) keeps the player inside the zone while still moving, so it is
    // entering that counts, not movement. Only going out to 20 and back makes a new entry.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(StepAt(4.2f, 0.2f), Notes{}) << "staying announces nothing";
    EXPECT_EQ(StepAt(20, 0), Notes{});
    EXPECT_EQ(StepAt(4, 0), Notes{"start buy_worker"}) << "every new entry, whatever the listeners did";
}

TEST_F(TutorialTest, TheFirstStartPointsAtTheButtonPausesAndEndsOnlyWhenThatButtonIsPressed) {
    Zone("attack_tip", 4);
    Zone("other_tip", -4);
    Listener("attack_tip");
    Step();

    StepAt(-4, 0);
    EXPECT_EQ(Hint(), nullptr) << "another tutorial's zone";
    StepAt(20, 0);
    StepAt(4, 0);
    ClickTutorial* hint = Hint();
    ASSERT_NE(hint, nullptr);
    // Time stands still here, so anything the hint does while waiting cannot depend on game time
    // passing.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f) << "the game waits for the tap";
    EXPECT_FALSE(PrefsExtension::GetBool("tutorial_done_attack_tip", false));

    // Another button's press does not end it.
    jump->Click();
    Step();
    EXPECT_NE(Hint(), nullptr);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    // Removes the start notes and the jump press, so the comparison below sees only what the tap
    // on the attack button causes.
    journal.clear();
    // Tapped by its path while the hint is over it. The single note shows that the press still
    // does the button's own work, once, besides ending the tutorial.
    EXPECT_TRUE(UITestDriver::Tap("HUD/Attack"));
    EXPECT_EQ(journal, Notes{"attack pressed"});
    EXPECT_EQ(Hint(), nullptr);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("tutorial_done_attack_tip", 0), 1) << "stored done, as 1";

    // Done: later entries show nothing.
    StepAt(20, 0);
    StepAt(4, 0);
    EXPECT_EQ(Hint(), nullptr);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(TutorialTest, ATutorialAlreadyDoneOrWithoutItsButtonShowsNothingAndIsNotStoredDone) {
    Zone("stored_tip", 4);
    Zone("hidden_tip", -4);
    Listener("stored_tip");
    Listener("hidden_tip");
    PrefsExtension::SetBool("tutorial_done_stored_tip", true);
    // With its button hidden the second tutorial has nothing to point at. It must neither pause
    // the game nor count as done, or the player would never get to see it.
    attack->gameObject()->SetActive(false);
    Step();
    StepAt(4, 0);
    StepAt(-4, 0);
    EXPECT_EQ(Hint(), nullptr);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(PrefsExtension::GetBool("tutorial_done_hidden_tip", false)) << "the next entry tries again";

    attack->gameObject()->SetActive(true);
    // The player is still inside the zone at -4, and staying announces nothing, so he has to leave
    // before he can enter it again.
    StepAt(20, 0);
    StepAt(-4, 0);
    EXPECT_NE(Hint(), nullptr);
    attack->Click();
    EXPECT_TRUE(PrefsExtension::GetBool("tutorial_done_hidden_tip", false));
}

TEST_F(TutorialTest, TheMovingHandLoopsItsPathUntilTheFirstRealMove) {
    // On screen the hand and its points are screen nodes, placed by their anchored positions.
    for (bool screen : {false, true}) {
        SCOPED_TRACE(screen ? "screen nodes" : "plain objects");
        auto node = [&](const char* name, GameObject* parent) {
            GameObject* go = GameObject::Create(name);
            if (screen) go->AddComponent<platform::RectTransform>();
            if (parent) go->transform()->SetParent(parent->transform(), false);
            return go;
        };
        auto at = [&](GameObject* go) {
            if (auto* r = go->GetComponent<platform::RectTransform>()) return r->anchoredPosition();
            return Vector2(go->transform()->localPosition().x, go->transform()->localPosition().y);
        };
        GameObject* root = node("Move Tutorial", screen ? hud : nullptr);
        GameObject* hand = node("Hand", root);
        auto* tutorial = root->AddComponent<MovingTutorialVXT>();
        tutorial->hand = hand->transform();
        // The path has two legs of 100, so 200 units in one second. At 60 frames a pass, 30 frames
        // cover 100 units and reach the corner; 75 more make 105 frames, or 1.75 passes, which is
        // 150 units into the second pass: the point (100, 50).
        tutorial->time = 1.0f;
        for (Vector2 p : {Vector2(0, 0), Vector2(100, 0), Vector2(100, 100)}) {
            GameObject* point = node("Point", root);
            // The points are placed by the same kind of position that at() reads from the hand,
            // anchored for screen nodes and local for plain ones, so both rounds share the
            // expected numbers.
            if (auto* r = point->GetComponent<platform::RectTransform>())
                r->SetAnchoredPosition(p);
            else
                point->transform()->SetLocalPosition(Vector3(p.x, p.y, 0));
            tutorial->paths.emplace_back(point->transform());
        }
        Step();
        EXPECT_NEAR(at(hand).x, 0.0f, 5.0f) << "from the first point";
        rt.Run(30);  // half a pass: at the corner
        EXPECT_NEAR(at(hand).x, 100.0f, 5.0f);
        EXPECT_NEAR(at(hand).y, 0.0f, 5.0f);
        rt.Run(75);  // three quarters into the next pass: the loop goes on
        EXPECT_NEAR(at(hand).x, 100.0f, 8.0f);
        EXPECT_NEAR(at(hand).y, 50.0f, 8.0f);

        // This input is about 0.009 long and must be ignored, while 0.02 ends the tutorial. The
        // limit therefore lies between the two, and a stick at rest does not dismiss the hand.
        ControlPositionJoyStick::OnChangeMoveInput.Invoke(Vector2(0.005f, 0.008f));
        EXPECT_TRUE(root->activeSelf()) << "a resting stick's noise";
        ControlPositionJoyStick::OnChangeMoveInput.Invoke(Vector2(0, 0.02f));
        EXPECT_FALSE(root->activeSelf());
    }
}

}  // namespace
}  // namespace screens::testing
