// World-anchored buttons: points on world objects whose pooled screen button (from the game's button
// templates, content/Prefabs/WorldButtons/) exists while the player stands in the point's area, follows the
// point on screen, and clicks on a tap or on E; the ad ring of the stand-on points; the labels.
//
// The HUD is a 1280 x 720 overlay whose follower layer fills the screen with its pivot at the centre; the
// camera stands at (0, 1, -10) looking down +z. Areas are 2 x 2 trigger boxes on the floor; each point
// stands 2 units above its area.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "screens/world_buttons/AddBarrierTimeButton.h"
#include "screens/world_buttons/AddBarrierTimeButtonClick.h"
#include "screens/world_buttons/CountDownButton.h"
#include "screens/world_buttons/RandomButtonVXT.h"
#include "screens/world_buttons/TriggerAdsButton.h"
#include "screens/world_buttons/WatchAdsButton.h"
#include "screens/world_buttons/WorldButtonVXT.h"
#include "screens/world_buttons/WorldSellButtonVXT.h"
#include "tests/world_objects/trigger/TriggerFixture.h"
#include "ui_framework/follower/TransformFollowerManager.h"

namespace {

using platform::InputEvent;
using platform::Vector2;
using platform::Vector3;
using ZOVExtension::GUI::IWorldButtonPoint;

// Holds the scene the tests share: a scripted input source, a camera, a HUD with its follower
// layer, and the data manager that keeps the count of watched ads. Tests add points with Point,
// move the player with StepAt, and read the button a point currently holds through
// SpawnedFollower, which is null while there is none.
class WorldButtonsTest : public world_objects::testing::TriggerTest {
  protected:
    WorldButtonsTest() {
        // Template names such as Prefabs/WorldButtons/BuyButton are resolved under this root, so
        // it must be set before the first Point call.
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        // Expected subtracts half of this size, 640 and 360, so the two must change together.
        platform::Screen::SetSize(1280, 720);
        auto source = std::make_unique<platform::ScriptedInputSource>();
        input = source.get();
        platform::InputSystem::Get().SetSource(std::move(source));

        auto* camObject = platform::GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->transform()->SetPosition({0, 1, -10});
        camera = camObject->AddComponent<platform::Camera>();
        auto* hud = platform::GameObject::Create("HUD");
        hud->AddComponent<platform::RectTransform>();
        auto* canvas = hud->AddComponent<platform::Canvas>();
        auto* layerObject = platform::GameObject::Create("World Followers");
        layerObject->transform()->SetParent(hud->transform());
        layer = layerObject->AddComponent<platform::RectTransform>();
        // Anchors at opposite corners with a zero size delta stretch the layer over its whole
        // parent.
        layer->anchorMin = {0, 0};
        layer->anchorMax = {1, 1};
        layer->SetSizeDelta({0, 0});
        auto* manager = hud->AddComponent<ZOVExtension::GUI::TransformFollowerManager>();
        // Spawned buttons become children of this layer, which is why their anchored positions can
        // be compared with Expected.
        manager->worldFollowerParent = platform::Handle<platform::RectTransform>(layer);
        manager->mainCavas = platform::Handle<platform::Canvas>(canvas);
        data = platform::GameObject::Create("Data")->AddComponent<DataManagerVXT>();
    }
    ~WorldButtonsTest() override {
        // Input system and screen are reached through static calls and outlast the fixture, so a
        // fresh source replaces this test's script and the screen size is reset.
        platform::InputSystem::Get().SetSource(std::make_unique<platform::ScriptedInputSource>());
        platform::Screen::Reset();
    }

    // A point of type P two units above a 2 x 2 area on the floor at (x, 0, z), its button from the
    // template; its first frame (and subscriptions) come with the next step.
    template <class P>
    P* Point(const std::string& name, float x, float z,
             const char* templ = "Prefabs/WorldButtons/BuyButton") {
        platform::GameObject* areaObject = Area(name + " Area", x, z);
        auto* area = areaObject->AddComponent<PlayerTriggerAreaVXT>();
        platform::GameObject* go = platform::GameObject::Create(name);
        go->transform()->SetParent(areaObject->transform());
        // Set after the parent, so that (x, 2, z) is where the point ends up.
        go->transform()->SetPosition({x, 2, z});
        P* point = go->template AddComponent<P>();
        // The area and the template must be in place before the next step, because the point
        // subscribes to its area in its first frame.
        point->area = platform::Handle<PlayerTriggerAreaVXT>(area);
        point->followerTemplate = platform::Resources::LoadTemplate(templ);
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_NE(point->followerTemplate, nullptr) << templ;
        return point;
    }
    // Where a world point shows in the layer: its screen pixel less the screen centre.
    Vector2 Expected(const Vector3& world) const {
        // A point projected to pixel (640, 360) gives (0, 0), the layer's centre pivot.
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x - 640.0f, screen.y - 360.0f};
    }
    // Runs frames with E down in the first (with a keyboard, unless told otherwise).
    void PressE(bool keyboard = true) {
        // The keyboard's presence is sent on every call, so a call with false leaves nothing
        // behind for the next one. The key is released in a second frame, which lets a later call
        // count as a new press.
        input->Push(InputEvent::KeyboardPresent(keyboard));
        input->Push(InputEvent::KeyDown(platform::Key::E));
        rt.Step();
        input->Push(InputEvent::KeyUp(platform::Key::E));
        rt.Step();
    }
    // Adding a half rounds to the nearest frame, so a product that lands just under a whole number
    // loses none: 0.5 s gives 30 frames and 1.1 s gives 66.
    void RunSeconds(float seconds) { rt.Run(static_cast<int>(seconds * 60.0f + 0.5f)); }

    platform::ScriptedInputSource* input = nullptr;
    platform::Camera* camera = nullptr;
    platform::RectTransform* layer = nullptr;
    DataManagerVXT* data = nullptr;
};

TEST_F(WorldButtonsTest, AButtonExistsExactlyWhileThePlayerIsInsideAndThePointIsInteractable) {
    auto* point = Point<WorldButtonVXT>("Buy", 0, 0);
    StepAt(Away().x, Away().z);
    IWorldButtonPoint* owner = point;  // as the owners see it
    struct Case {
        const char* what;
        std::function<void()> act;
        bool shown;
    };
    // The cases form one story and must stay in this order, as each starts from the state the
    // previous one left. For example, the switch back on inside works without a step only because
    // the player never left the area.
    const std::vector<Case> cases{
        {"away", [&] { StepAt(Away().x, Away().z); }, false},
        {"enters", [&] { StepAt(0, 0); }, true},
        {"stays", [&] { Step(); }, true},
        {"switched off inside", [&] { owner->SetInteractable(false); }, false},
        {"switched on again inside: shown at once", [&] { owner->SetInteractable(true); }, true},
        {"leaves", [&] { StepAt(Away().x, Away().z); }, false},
        {"switched on away", [&] { owner->SetInteractable(true); }, false},
        {"switched off away", [&] { owner->SetInteractable(false); }, false},
        {"enters switched off", [&] { StepAt(0, 0); }, false},
        {"the owner switches it on while the player is inside", [&] { owner->SetInteractable(true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        // Asked for again after each act, since the button may have gone back to the pool or been
        // replaced.
        FollowTransformButtonVXT* button = point->SpawnedFollower();
        EXPECT_EQ(button != nullptr, c.shown);
        if (button) {
            EXPECT_TRUE(button->gameObject()->activeInHierarchy());
            EXPECT_EQ(button->transform()->parent(), layer->transform());
        }
    }
    EXPECT_EQ(owner->Interactable(), true);
}

TEST_F(WorldButtonsTest, TheButtonFollowsTheProjectedPointAsTheCameraMoves) {
    auto* point = Point<WorldButtonVXT>("Buy", 3, 4);
    StepAt(3, 4);
    FollowTransformButtonVXT* button = point->SpawnedFollower();
    ASSERT_NE(button, nullptr);
    // The point is at (3, 2, 4), two units above the area's centre, and stays there; the camera
    // does the moving.
    const Vector3 at = point->transform()->position();
    std::vector<Vector2> seen;
    for (const Vector3& cameraAt : {Vector3(0, 1, -10), Vector3(-4, 3, -8), Vector3(6, 1, -14)}) {
        SCOPED_TRACE(cameraAt.x);
        camera->transform()->SetPosition(cameraAt);
        Step();
        const Vector2 shown = button->Rect()->anchoredPosition();
        EXPECT_NEAR(shown.x, Expected(at).x, 0.01f);
        EXPECT_NEAR(shown.y, Expected(at).y, 0.01f);
        // Guards the comparison above: if the camera positions projected to nearly the same place,
        // a button that stood still could pass.
        for (const Vector2& earlier : seen)
            EXPECT_GT((shown - earlier).Magnitude(), 10.0f) << "it moved on screen";
        seen.push_back(shown);
    }
}

TEST_F(WorldButtonsTest, ATapOrEClicksOnlyWithThePlayerInsideAnInteractablePoint) {
    auto* point = Point<WorldButtonVXT>("Buy", 0, 0);
    int clicks = 0;
    point->SetOnClickEvent([&] { ++clicks; });
    StepAt(Away().x, Away().z);
    struct Case {
        const char* what;
        float x;
        bool interactable;
        bool keyboard;
        int clicks;
    };
    // Every row sets the switch, the place and the keyboard itself, so the rows do not depend on
    // their order. Each of the last three changes one condition of the first, and that alone must
    // stop the click.
    const std::vector<Case> cases{
        {"inside", 0, true, true, 1},
        {"outside", Away().x, true, true, 0},
        {"inside, not interactable", 0, false, true, 0},
        {"inside, no keyboard", 0, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        point->SetInteractable(c.interactable);
        StepAt(c.x, c.x == 0 ? 0 : Away().z);
        // Zeroed after the move, so that what is counted comes from the key press.
        clicks = 0;
        PressE(c.keyboard);
        EXPECT_EQ(clicks, c.clicks);
    }
    // A tap on the shown button clicks too; a button of a trigger template takes no taps.
    point->SetInteractable(true);
    StepAt(0, 0);
    clicks = 0;
    ASSERT_NE(point->SpawnedFollower(), nullptr);
    // Click is called on the button component directly, with no touch and no keyboard involved;
    // the result tells whether the button took it.
    EXPECT_TRUE(point->SpawnedFollower()->button.Get()->Click());
    EXPECT_EQ(clicks, 1);

    auto* ring = Point<CountDownButton>("Ring", 6, 0, "Prefabs/WorldButtons/RingButton");
    int ringClicks = 0;
    ring->SetOnClickEvent([&] { ++ringClicks; });
    StepAt(6, 0);
    ASSERT_NE(ring->SpawnedFollower(), nullptr);
    EXPECT_TRUE(ring->SpawnedFollower()->isTrigger);
    EXPECT_EQ(ring->SpawnedFollower()->button.Get(), nullptr) << "the ring template has no button to tap";
}

// Both points use the same template and so draw from the same pool. The danger is a click handler
// of the first point that stays on the button after recycling: one tap would then run both.
TEST_F(WorldButtonsTest, APooledButtonReusedByAnotherPointClicksOnlyThatPoint) {
    auto* first = Point<WorldButtonVXT>("First", 0, 0);
    auto* second = Point<WorldButtonVXT>("Second", 6, 0);
    int firstClicks = 0, secondClicks = 0;
    first->SetOnClickEvent([&] { ++firstClicks; });
    second->SetOnClickEvent([&] { ++secondClicks; });
    StepAt(0, 0);
    FollowTransformButtonVXT* button = first->SpawnedFollower();
    ASSERT_NE(button, nullptr);
    StepAt(Away().x, Away().z);  // the first button goes back to the pool
    StepAt(6, 0);                // and the second point takes it
    // Without the same instance the click counts below would prove nothing about reuse, hence the
    // ASSERT.
    ASSERT_EQ(second->SpawnedFollower(), button) << "the same pooled button";
    EXPECT_EQ(first->SpawnedFollower(), nullptr);
    button->button.Get()->Click();
    EXPECT_EQ(firstClicks, 0);
    EXPECT_EQ(secondClicks, 1);
}

TEST_F(WorldButtonsTest, ARingFillsInOneSecondOfGameTimeAndARingAlreadyFillingIsDroppedForTheNew) {
    auto* point = Point<CountDownButton>("Ring", 0, 0, "Prefabs/WorldButtons/RingButton");
    StepAt(0, 0);
    TextButtonVXT* button = point->SpawnedFollower();
    ASSERT_NE(button, nullptr);
    int firstEnds = 0, secondEnds = 0;
    point->FillAdsCountDown([&] { ++firstEnds; });
    // Out-quad gives 1 - (1 - t)^2, which is 0.75 at t = 0.5. The curve rises by about 0.017 a
    // frame there, so the tolerance covers roughly three frames.
    RunSeconds(0.5f);
    EXPECT_NEAR(button->Fill(), 0.75f, 0.05f) << "half the time, on the default out-quad ease";
    point->FillAdsCountDown([&] { ++secondEnds; });
    EXPECT_EQ(button->Fill(), 0.0f) << "a new ring starts empty";
    // By now 1.2 s have passed since the first ring began, enough for it to have ended, but only
    // 0.7 s since the second.
    RunSeconds(0.7f);
    EXPECT_EQ(firstEnds, 0) << "the first ring was dropped, its end with it";
    EXPECT_EQ(secondEnds, 0);
    // The second ring is now at 1.1 s, just past its full second.
    RunSeconds(0.4f);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_EQ(button->Fill(), 0.0f) << "emptied when full";
    // A further wait longer than a whole ring shows that neither end comes late or twice.
    RunSeconds(1.5f);
    EXPECT_EQ(firstEnds + secondEnds, 1);
}

TEST_F(WorldButtonsTest, ARingAndItsEndDieWithTheButtonWhenTheButtonIsRecycled) {
    auto* point = Point<CountDownButton>("Ring", 0, 0, "Prefabs/WorldButtons/RingButton");
    // The owner as the stand-on points do it: the ring on enter, stopped on exit.
    int ends = 0;
    StepAt(Away().x, Away().z);
    struct Case {
        const char* what;
        std::function<void()> cut;
    };
    // Three ways to cut a ring: the first two take the button away from the point, the third
    // leaves it on screen and stops just the filling.
    const std::vector<Case> cases{
        {"the player leaves (the point recycles the button)", [&] { StepAt(Away().x, Away().z); }},
        {"the owner switches the point off", [&] { point->SetInteractable(false); }},
        {"the owner stops the ring", [&] { point->StopAdsCountDown(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case leaves the point switched off, so every round switches it on before the
        // player enters.
        point->SetInteractable(true);
        StepAt(0, 0);
        TextButtonVXT* button = point->SpawnedFollower();
        ASSERT_NE(button, nullptr);
        point->FillAdsCountDown([&] { ++ends; });
        RunSeconds(0.6f);
        c.cut();
        // The pointer is still good after recycling, because a pooled button is kept and not
        // destroyed. It must be empty at once, without waiting for a frame.
        EXPECT_EQ(button->Fill(), 0.0f);
        // The ring was cut at 0.6 s; this wait goes well past the moment it would have filled.
        RunSeconds(1.5f);
        EXPECT_EQ(ends, 0) << "the end never runs";
        EXPECT_FALSE(button->tweener.IsActive());
        // Takes the player out so that the next round begins with a real enter and a new spawn. In
        // the third case this is also what recycles the button.
        StepAt(Away().x, Away().z);
    }
    // The recycled button, taken again by another point, carries no ring of the old one.
    auto* other = Point<CountDownButton>("Other", 6, 0, "Prefabs/WorldButtons/RingButton");
    point->SetInteractable(true);
    StepAt(0, 0);
    point->FillAdsCountDown([&] { ++ends; });
    RunSeconds(0.3f);
    TextButtonVXT* button = point->SpawnedFollower();
    StepAt(Away().x, Away().z);
    StepAt(6, 0);
    ASSERT_EQ(other->SpawnedFollower(), button);
    // The request must wait on the point and not reach for the button it held before, which now
    // belongs to the other point.
    point->FillAdsCountDown([&] { ++ends; });  // the old point has no button now: this waits
    RunSeconds(1.5f);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(button->Fill(), 0.0f) << "the other point's button was never filled for the old point";
}

TEST_F(WorldButtonsTest, ARingAskedForBeforeAnyButtonWaitsAndStartsWhenOneSpawns) {
    auto* point = Point<CountDownButton>("Ring", 0, 0, "Prefabs/WorldButtons/RingButton");
    int ends = 0;
    // The owner subscribed before the point's first frame, so its enter handler runs first: the ring is
    // asked for while there is no button yet.
    platform::EventToken owner = point->area.Get()->OnPlayerEnterEvent.Subscribe(
        [&](PlayerVXT*) { point->FillAdsCountDown([&] { ++ends; }); });
    // The player has not entered this area, so its request has no button to run on and stays
    // pending.
    auto* late = Point<CountDownButton>("Late", 6, 0, "Prefabs/WorldButtons/RingButton");
    late->FillAdsCountDown([&] { ++ends; });
    EXPECT_TRUE(late->HasPendingRing());
    EXPECT_EQ(late->SpawnedFollower(), nullptr);

    // This step runs the point's first frame and the enter event: the owner's handler leaves a
    // pending ring, then the point spawns its button and starts that ring on it.
    StepAt(0, 0);
    ASSERT_NE(point->SpawnedFollower(), nullptr);
    EXPECT_FALSE(point->HasPendingRing()) << "started on the new button";
    EXPECT_TRUE(point->SpawnedFollower()->tweener.IsActive());
    RunSeconds(1.1f);
    EXPECT_EQ(ends, 1) << "standing one second does the work of a tap";

    // A waiting ring that is stopped never starts.
    late->StopAdsCountDown();
    StepAt(6, 0);
    ASSERT_NE(late->SpawnedFollower(), nullptr);
    EXPECT_FALSE(late->SpawnedFollower()->tweener.IsActive());
    RunSeconds(1.5f);
    EXPECT_EQ(ends, 1);
    // The handler refers to locals of this test, so the subscription must not outlive them.
    owner.Release();
}

TEST_F(WorldButtonsTest, LabelsShowPriceTimeAndWatchedAdsAndTheAdPointsPayAsTheirOwnersSay) {
    data->SetWatchCount(1);
    auto* sell = Point<WorldSellButtonVXT>("Sell", 0, 0, "Prefabs/WorldButtons/TextButton");
    auto* addTime = Point<AddBarrierTimeButton>("Add Time", 4, 0, "Prefabs/WorldButtons/RingButton");
    auto* addClick = Point<AddBarrierTimeButtonClick>("Add Click", 8, 0, "Prefabs/WorldButtons/TextButton");
    auto* trigger = Point<TriggerAdsButton>("Trigger Ads", 12, 0, "Prefabs/WorldButtons/RingButton");
    auto* watch = Point<WatchAdsButton>("Watch Ads", 16, 0, "Prefabs/WorldButtons/TextButton");
    // The indices below rely on this order: 0 sell, 1 add time, 2 add click, 3 trigger ads, 4
    // watch ads. The setters go through the interface, as the owners call them.
    IWorldButtonPoint* owners[] = {sell, addTime, addClick, trigger, watch};
    owners[0]->SetPrice(ZOVExtension::BigNumber(1500.0));
    owners[1]->SetTime(5);
    owners[3]->SetTotal(3);
    owners[4]->SetTotal(2);
    owners[4]->SetLocation("unlock_house");
    EXPECT_EQ(owners[4]->Location(), "unlock_house");
    EXPECT_EQ(owners[3]->Total(), 3);
    // One shared list for click and success, since their order matters as well as their number.
    std::vector<std::string> journal;
    for (IWorldButtonPoint* owner : owners) {
        owner->SetOnClickEvent([&journal] { journal.push_back("click"); });
        owner->SetOnGetSucess([&journal] { journal.push_back("success"); });
    }
    // A missing button yields a text that matches no expected label, so the check fails readably
    // instead of following a null pointer.
    auto label = [](TextButtonVXT* b) {
        return b ? b->contentText.Get()->text() : std::string("(no button)");
    };

    StepAt(0, 0);
    // 1500 shows two decimals, while 3000 below is a whole number of thousands and shows none.
    EXPECT_EQ(label(sell->SpawnedFollower()), "$1.50K");
    sell->SetPrice(ZOVExtension::BigNumber(3000.0));
    EXPECT_EQ(label(sell->SpawnedFollower()), "$1.50K") << "a new price shows at the next spawn";
    // Leaving and coming back forces a new spawn, the moment at which the price label is written.
    StepAt(Away().x, Away().z);
    StepAt(0, 0);
    EXPECT_EQ(label(sell->SpawnedFollower()), "$3K");

    StepAt(4, 0);
    EXPECT_EQ(label(addTime->SpawnedFollower()), "+5 minutes");
    StepAt(8, 0);
    EXPECT_EQ(label(addClick->SpawnedFollower()), "Add minutes");
    journal.clear();
    addClick->SpawnedFollower()->button.Get()->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"click", "success"})) << "success after the click";

    StepAt(12, 0);
    EXPECT_EQ(label(trigger->SpawnedFollower()), "1/3");
    // The count is one bank shared by the ad points: raised here for the trigger point, it is what
    // the watch point finds below.
    data->SetWatchCount(2);
    EXPECT_EQ(label(trigger->SpawnedFollower()), "2/3") << "a change of the bank shows at once";
    // Unlike a new price, a new total is written to the button already on screen.
    trigger->SetTotal(4);
    EXPECT_EQ(label(trigger->SpawnedFollower()), "2/4");

    StepAt(16, 0);
    EXPECT_EQ(label(watch->SpawnedFollower()), "2/2");
    journal.clear();
    // The price is two ads and the bank holds two, so the click takes both: 2 - 2 = 0, and the
    // label drops from 2/2 to 0/2.
    watch->SpawnedFollower()->button.Get()->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"click", "success"})) << "two banked ads paid at once";
    EXPECT_EQ(data->WatchCount(), 0);
    EXPECT_EQ(label(watch->SpawnedFollower()), "0/2");
    StepAt(Away().x, Away().z);
    data->SetWatchCount(5);  // with the player away nothing is shown, and nothing fails
    EXPECT_EQ(watch->SpawnedFollower(), nullptr);
}

TEST_F(WorldButtonsTest, TheWatchedAdsSubscriptionsGoWithTheirPoints) {
    // The event is static and may already have subscribers, so the test compares with this
    // starting count instead of zero.
    const size_t before = DataManagerVXT::OnUpdateWatchCount.Count();
    auto* trigger = Point<TriggerAdsButton>("Trigger Ads", 0, 0, "Prefabs/WorldButtons/RingButton");
    auto* watch = Point<WatchAdsButton>("Watch Ads", 4, 0, "Prefabs/WorldButtons/TextButton");
    // Runs the first frame of both points, in which each adds one subscription, although the
    // player stands only in the first area.
    StepAt(0, 0);
    EXPECT_EQ(DataManagerVXT::OnUpdateWatchCount.Count(), before + 2);
    platform::Destroy(trigger->gameObject());
    platform::Destroy(watch->gameObject());
    // The step lets the destruction run its course before the count is read.
    Step();
    EXPECT_EQ(DataManagerVXT::OnUpdateWatchCount.Count(), before);
    data->SetWatchCount(3);  // nobody left to call
    Step();
}

// The game's button templates: each makes its follower with the parts its points use.
TEST_F(WorldButtonsTest, EveryButtonTemplateMakesItsFollowerWithItsParts) {
    struct Case {
        const char* templ;
        bool tappable, label, ring;
    };
    const std::vector<Case> cases{
        {"Prefabs/WorldButtons/BuyButton", true, false, false},
        {"Prefabs/WorldButtons/RandomButton", true, false, false},
        {"Prefabs/WorldButtons/TextButton", true, true, false},
        {"Prefabs/WorldButtons/RingButton", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ);
        const auto templ = platform::Resources::LoadTemplate(c.templ);
        ASSERT_NE(templ, nullptr);
        platform::GameObject* go = platform::Instantiate(templ);
        auto* button = go ? go->GetComponent<FollowTransformButtonVXT>() : nullptr;
        ASSERT_NE(button, nullptr);
        // A trigger follower works by standing on the point, so the flag must be the opposite of
        // having a button to tap.
        EXPECT_EQ(button->isTrigger, !c.tappable);
        EXPECT_EQ(button->button.Get() != nullptr, c.tappable);
        // The plain and random followers are not text buttons, so the cast gives null and both
        // label and ring count as absent.
        auto* text = dynamic_cast<TextButtonVXT*>(button);
        EXPECT_EQ(text && text->contentText.Get(), c.label);
        const platform::Image* ring = text ? text->aroundAds.Get() : nullptr;
        EXPECT_EQ(ring != nullptr, c.ring);
        if (ring) {
            EXPECT_EQ(ring->type, platform::Image::Type::Filled);
            EXPECT_EQ(ring->fillMethod, platform::Image::FillMethod::Radial360);
            EXPECT_EQ(ring->fillAmount(), 0.0f) << "empty until the player stands on the point";
        }
        platform::Destroy(go);
    }
    // The table cannot tell the random template from the plain one, as both rows read tappable, no
    // label, no ring. The follower's own type is therefore checked here.
    EXPECT_NE(dynamic_cast<RandomButtonVXT*>(platform::Instantiate(platform::Resources::LoadTemplate(
                                                                       "Prefabs/WorldButtons/RandomButton"))
                                                 ->GetComponent<FollowTransformButtonVXT>()),
              nullptr);
}

}  // namespace
