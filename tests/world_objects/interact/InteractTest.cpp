// Interactable objects with the player on a floor: doors, map buttons, attackables, boxes and their bound
// calls, the trigger finder, the toggler trigger and the coin spawner. Frames are 1/60 s.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/health/HealthVXT.h"
#include "framework/common/Identificator.h"
#include "platform/content/BoundCall.h"
#include "platform/content/Prefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Camera.h"
#include "play_flow/datas/InteractDataVXT.h"
#include "tests/support/FakeButtonPoint.h"
#include "tests/world_objects/ground/GroundFixture.h"
#include "world_objects/interact/AttackableBoxQOF.h"
#include "world_objects/interact/AttackableVXT.h"
#include "world_objects/interact/BreakableObjectVXT.h"
#include "world_objects/interact/CoinSpawnerVXT.h"
#include "world_objects/interact/DoorVXT.h"
#include "world_objects/interact/InteractableRaycasterVXT.h"
#include "world_objects/interact/InteractableTriggerVXT.h"
#include "world_objects/interact/MapButtonVXT.h"
#include "world_objects/interact/TogglerTriggerVXT.h"
#include "world_objects/pickup/CoinVXT.h"
#include "world_objects/toggler/ActiveToggler.h"
#include "world_objects/toggler/TogglerGroup.h"

namespace world_objects::testing {
namespace {

using platform::GameObject;
using platform::Vector3;
using ZOVExtension::Audio::testing::SilentClip;

// Builds a few interactable objects in code, lets a frame pass so that they start up, then drives
// them by direct calls such as Interact, by fake buttons, by static events like OnReplay and
// OnRevive, or by moving the player. Results are read back from door yaw, active flags, the
// interactable flag and the number of silent clips started. References and settings go in before
// that first frame, because starting state is taken in it: a recorded door opens, a recorded box
// hides, a button's togglers close.
class InteractTest : public GroundTest {
  protected:
    // Makes a new record object per call, so two records with the same ID share nothing but that
    // ID. The reload checks below depend on this.
    static std::shared_ptr<InteractDataVXT> Record(const char* id) {
        auto data = std::make_shared<InteractDataVXT>();
        data->ID = id;
        return data;
    }
    float DoorYaw(const DoorVXT* door) const {
        float y = door->transform()->localEulerAngles().y;
        // Euler angles can come back as 0 to 360, so a door at -90 may read 270; 270 - 360 gives
        // -90 again and the sign shows the side it swung to.
        return y > 180.0f ? y - 360.0f : y;
    }
};

// --- Doors -------------------------------------------------------------------------------------------------

struct SideCase {
    const char* name;
    int axis;
    // Added to the door's position (10, 0, 10), so {2, 0, 0} puts the target at (12, 0, 10).
    Vector3 playerLocal;
    bool reverseAngle;
    float yaw;  // open angle, degrees
};

// The expected yaw is 90 times GetReverseValue() times the side, where the side is +1 for a
// positive offset on the door's axis and -1 for a negative one. Positive x: 90 * -1 * 1 = -90;
// reversed: 90 * 1 * 1 = 90. An axis outside x, y and z counts as the negative side: 90 * -1 * -1
// = 90.
TEST_F(InteractTest, DoorSwingsAwayFromTheSideThePlayerStandsOn) {
    const std::vector<SideCase> cases = {
        {"positive x", 0, {2, 0, 0}, false, -90},        {"negative x", 0, {-2, 0, 0}, false, 90},
        {"positive x reversed", 0, {2, 0, 0}, true, 90}, {"positive z", 2, {0, 0, 3}, false, -90},
        {"negative z", 2, {0, 0, -3}, false, 90},        {"y above", 1, {0, 1, 0}, false, -90},
        {"unknown axis", 7, {2, 2, 2}, false, 90},       {"unknown axis reversed", 7, {2, 2, 2}, true, -90},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* door = Make<DoorVXT>("Door", {10, 0, 10});
        door->axis = static_cast<ZOVExtension::Animation::AnimAxis>(c.axis);
        door->reverseAngle = c.reverseAngle;
        GameObject* target = GameObject::Create("Target");
        target->transform()->SetPosition(Vector3(10, 0, 10) + c.playerLocal);
        // Asked before the door's first frame, so the angle must follow from the axis, the flag
        // and the two positions alone.
        EXPECT_FLOAT_EQ(door->GetOpenAngle(target->transform()).y, c.yaw);
        EXPECT_EQ(door->GetReverseValue(), c.reverseAngle ? 1 : -1);
        Frames(1);
        door->Open(target->transform());
        // 40 frames are about 0.67 s, enough for the swing to end before the yaw is read.
        Frames(40);  // 0.5 s swing
        EXPECT_NEAR(DoorYaw(door), c.yaw, 0.5f);
        EXPECT_FALSE(door->interactable);
    }
}

TEST_F(InteractTest, LockedDoorRattlesOnceWithinItsRattle) {
    auto* door = Make<DoorVXT>("Door", {0, 0, -15});
    door->isLocked = true;
    door->lockSound = SilentClip("rattle", 0.05);
    Frames(1);
    // A locked door answers a use with its rattle instead of a swing. A use during the rattle is
    // swallowed, which is why two calls 0.1 s apart give one sound.
    door->Interact(player);
    Frames(6);  // 0.1 s: still rattling
    door->Interact(player);
    EXPECT_EQ(Sounds("rattle"), 1);
    // 18 frames, 0.3 s, after the first use the rattle must be over, with the door back at yaw 0
    // and usable, so that the next use sounds again.
    Frames(12);
    EXPECT_FALSE(door->isDoingLock);
    EXPECT_NEAR(DoorYaw(door), 0.0f, 0.01f);
    EXPECT_TRUE(door->interactable);
    door->Interact(player);
    EXPECT_EQ(Sounds("rattle"), 2);
}

// Using a door marks its record, and a replay consults it: the door with a record stands open
// afterwards, while the one without goes back to closed. Both become usable again.
TEST_F(InteractTest, ReplayRestoresDoorsByTheirRecord) {
    auto* remembered = Make<DoorVXT>("Remembered", {4, 0, -15});
    remembered->data = Record("door_a");
    auto* plain = Make<DoorVXT>("Plain", {-4, 0, -15});
    Frames(1);
    remembered->Interact(player);
    plain->Interact(player);
    Frames(40);
    GameplayManagerVXT::OnReplay.Invoke();
    // The absolute value is compared because the sign depends on the side the player stood on,
    // which is not the point here.
    EXPECT_NEAR(std::fabs(DoorYaw(remembered)), 90.0f, 0.5f);
    EXPECT_NEAR(DoorYaw(plain), 0.0f, 0.01f);
    EXPECT_TRUE(remembered->interactable);
    EXPECT_TRUE(plain->interactable);

    // A new load of the same world: the remembered door starts open.
    auto* reloaded = Make<DoorVXT>("Reloaded", {4, 0, -15});
    // A different record object with the same ID: the door is found open only if the use is
    // remembered by ID and not in the first object.
    reloaded->data = Record("door_a");
    Frames(1);
    EXPECT_NEAR(std::fabs(DoorYaw(reloaded)), 90.0f, 0.5f);
    EXPECT_TRUE(reloaded->isOpenReplay);
}

TEST_F(InteractTest, ReplayMidSwingKillsTheSwing) {
    auto* door = Make<DoorVXT>("Door", {0, 0, -15});
    Frames(1);
    door->Interact(player);
    Frames(10);
    // After 10 of the swing's 30 frames the door must have moved visibly, or the final check for
    // yaw 0 would also pass on a door that never opened.
    ASSERT_GT(std::fabs(DoorYaw(door)), 5.0f);
    GameplayManagerVXT::OnReplay.Invoke();
    // Longer than the rest of the swing, so a tween that survived the replay would have turned the
    // door away from 0 by now.
    Frames(40);
    EXPECT_NEAR(DoorYaw(door), 0.0f, 0.01f);
}

// --- Map buttons -------------------------------------------------------------------------------------------

TEST_F(InteractTest, MapButtonWithoutTogglersNeverFinishes) {
    // With no togglers, one press leaves the button unusable, and autoClose does not bring it back
    // within the 2 s waited.
    auto* button = Make<MapButtonVXT>("Button");
    button->autoClose = true;
    Frames(1);
    button->Interact(player);
    RunSeconds(2);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(button->TotalToggle(), 0);
}

TEST_F(InteractTest, MapButtonAutoClosesAfterItsWaitOfRealTime) {
    auto* button = Make<MapButtonVXT>("Button");
    button->autoClose = true;
    button->timeWaitClose = 1.0f;
    button->closeWhenPlayerRevive = true;
    // activeOnOpen keeps its default, so this object shows when open and hides when closed, the
    // reverse of the collapsing floors' setup.
    auto* bridge = Make<ActiveToggler>("Bridge");
    auto* gate = Make<ActiveToggler>("Gate");
    button->outsideToggles = {bridge};
    button->insideToggles = {gate};
    Frames(1);
    EXPECT_FALSE(bridge->gameObject()->activeSelf());
    button->Interact(player);
    EXPECT_TRUE(bridge->gameObject()->activeSelf());
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    RunSeconds(0.9);
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    // 0.9 s and 0.2 s bracket the wait of 1.0 s: still open at 0.9, closed and usable again at
    // 1.1.
    RunSeconds(0.2);
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(bridge->gameObject()->activeSelf());
    EXPECT_FALSE(gate->gameObject()->activeSelf());

    // The player's revive closes at once and makes the button usable again.
    button->Interact(player);
    PlayerVXT::OnRevive.Invoke();
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(bridge->gameObject()->activeSelf());
    // Outlasts the 1.0 s wait begun by the second press, so a close still pending would have run
    // by now.
    RunSeconds(1.5);  // the cancelled close changes nothing
    EXPECT_TRUE(button->interactable);
}

// --- Attackables and boxes ---------------------------------------------------------------------------------

TEST_F(InteractTest, AttackableWithOneHitPointRecovers) {
    auto* post = Make<AttackableVXT>("Post");
    auto* health = post->gameObject()->AddComponent<HealthVXT>();
    // One use takes the last hit point, so the post is unusable until its health recovers.
    health->maxHP = 1;
    post->health = health;
    Frames(1);
    ASSERT_TRUE(post->interactable);
    post->Interact(player);
    EXPECT_FALSE(post->interactable);
    health->Recover();
    EXPECT_TRUE(post->interactable);
}

TEST_F(InteractTest, BoxBreaksThroughItsBoundCallsAndStaysBrokenByItsRecord) {
    auto* box = Make<AttackableBoxQOF>("Crate");
    box->data = Record("crate_a");
    auto* body = Make<BreakableObjectVXT>("Body");
    body->breakSound = SilentClip("crack", 0.05);
    // The method is bound by name: breaking the box looks up "Break" on the body, which hides the
    // body and plays its sound. The OnBreak event below is a separate route that hands the box to
    // its subscribers.
    box->onBreak = {platform::BoundCall{platform::Handle<platform::Component>(body), "Break"}};
    int breaks = 0;
    // Adds 1 only when the event passes this very box.
    tokens.push_back(box->OnBreak.Subscribe([&](AttackableBoxQOF* b) { breaks += b == box; }));
    Frames(1);
    box->Interact(player);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_FALSE(body->gameObject()->activeSelf());
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(Sounds("crack"), 1);

    auto* again = Make<AttackableBoxQOF>("Crate again");
    again->data = Record("crate_a");
    Frames(1);
    EXPECT_FALSE(again->gameObject()->activeSelf());
}

// Invoke reports failure by returning false. The call holds a handle instead of a bare pointer, so
// it can tell that its target was destroyed.
TEST_F(InteractTest, BoundCallToAGoneTargetOrUnknownMethodDoesNothing) {
    auto* body = Make<BreakableObjectVXT>("Body");
    const platform::BoundCall unknown{platform::Handle<platform::Component>(body), "Explode"};
    EXPECT_FALSE(unknown.Invoke());
    EXPECT_TRUE(body->gameObject()->activeSelf());
    const platform::BoundCall call{platform::Handle<platform::Component>(body), "SetBreak"};
    platform::Destroy(body->gameObject());
    Frames(1);
    EXPECT_FALSE(call.Invoke());
}

TEST_F(InteractTest, UseButtonFollowsTheFlagAndABrokenBoxTakesNoSecondUse) {
    auto* door = Make<DoorVXT>("Door", {0, 0, -15});
    auto* doorButton = GameObject::Create("Door Button")->AddComponent<test_support::FakeButtonPoint>();
    door->useButton = doorButton;
    auto* box = Make<AttackableBoxQOF>("Crate");
    auto* boxButton = GameObject::Create("Crate Button")->AddComponent<test_support::FakeButtonPoint>();
    box->useButton = boxButton;
    int uses = 0;
    tokens.push_back(box->OnInteracted.Subscribe([&](PlayerVXT*) { ++uses; }));
    Frames(1);
    // The objects attach their handlers to the buttons during the first frame, so useButton has to
    // be set before it.
    ASSERT_TRUE(doorButton->click && boxButton->click);
    doorButton->click();
    // The door's button is read a frame after each change of the door's flag; the box's button
    // below must go dead within the click itself, with no frame in between.
    Frames(1);
    EXPECT_FALSE(door->interactable);
    EXPECT_FALSE(doorButton->interactable);
    GameplayManagerVXT::OnReplay.Invoke();
    Frames(1);
    EXPECT_TRUE(doorButton->interactable);

    boxButton->click();
    EXPECT_FALSE(boxButton->interactable);
    boxButton->click();  // a tap left over from the same frame
    EXPECT_EQ(uses, 1);
}

// --- Finders and the toggler trigger ---------------------------------------------------------------------

TEST_F(InteractTest, TriggerFinderSkipsRequiredItemsAndDropsDestroyedObjects) {
    auto* finder = Make<InteractableTriggerVXT>("Finder");
    auto* first = Make<DoorVXT>("First");
    auto* locked = Make<DoorVXT>("Needs a key");
    locked->RequireItem = std::make_shared<ItemDataVXT>();
    auto* gone = Make<DoorVXT>("Gone");
    // Enter is called by hand with a collider on each object, so no physics step is needed. Four
    // calls leave three entries, since the repeat of the first door is ignored.
    for (InteractableObjectVXT* o : std::vector<InteractableObjectVXT*>{first, locked, gone})
        finder->OnTriggerEnter(o->gameObject()->AddComponent<platform::BoxCollider>());
    finder->OnTriggerEnter(first->gameObject()->GetComponent<platform::BoxCollider>());  // listed once
    ASSERT_EQ(finder->detectedObjects.size(), 3u);
    platform::Destroy(gone->gameObject());
    Frames(1);
    // Of the three entries, the destroyed one is dropped and the first door is handed out and
    // removed. The door with a required item is passed over but stays listed, so the next pop
    // gives null while HasObject() is still true.
    EXPECT_EQ(finder->PopInteractableItem(), first);
    EXPECT_EQ(finder->PopInteractableItem(), nullptr);
    EXPECT_TRUE(finder->HasObject());  // the one that needs a key
    finder->OnTriggerExit(locked->gameObject()->GetComponent<platform::BoxCollider>());
    EXPECT_FALSE(finder->HasObject());
}

TEST_F(InteractTest, RaycasterUsesOnlyAUsableObjectUnderThePointAndSkipsTheUseSteps) {
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 1, -30});
    auto* camera = cam->AddComponent<platform::Camera>();
    auto* raycaster = Make<InteractableRaycasterVXT>("Raycaster");
    raycaster->_camera = camera;
    raycaster->rayDistance = 50.0f;
    auto* door = Make<DoorVXT>("Door", {0, 1, -20});
    door->gameObject()->AddComponent<platform::BoxCollider>()->size = {2, 2, 0.5f};
    // No other test here uses this ID, so an earlier use cannot have marked the record.
    door->data = Record("door_clicked");
    door->interactSound = SilentClip("creak", 0.05);
    Frames(1);
    // The door is 10 units from the camera along z, within the ray's 50. Projecting its centre
    // keeps the test independent of the screen size.
    const Vector3 onScreen = camera->WorldToScreenPoint(door->transform()->position());
    const platform::Vector2 centre(onScreen.x, onScreen.y);
    door->interactable = false;
    EXPECT_FALSE(raycaster->Raycast(centre));
    door->interactable = true;
    EXPECT_TRUE(raycaster->Raycast(centre));
    EXPECT_FALSE(door->interactable);          // it opened
    EXPECT_FALSE(door->data->IsInteracted());  // without the use's record, sound and calls
    EXPECT_EQ(Sounds("creak"), 0);
    EXPECT_FALSE(raycaster->Raycast(centre + platform::Vector2(400, 0)));
}

TEST_F(InteractTest, TogglerTriggerOpensItsGroupWhileThePlayerIsInside) {
    auto* lamps = Make<ActiveToggler>("Lamps");
    auto* group = Make<TogglerGroup>("Group");
    group->toggles = {lamps};
    group->closeSound = SilentClip("off", 0.05);
    // Spans z from -1 to 1 and stands on the floor, so the player is outside at z = -20 and -10
    // and inside at z = 0.
    auto* gate = Box("Gate", {0, 1, 0}, {4, 2, 2});
    gate->isTrigger = true;
    auto* trigger = gate->gameObject()->AddComponent<TogglerTriggerVXT>();
    trigger->group = group;
    Frames(2);
    EXPECT_FALSE(lamps->gameObject()->activeSelf());
    // The group closes itself at the start, with its sound, before the player has been near.
    EXPECT_EQ(Sounds("off"), 1);
    Place({0, 0.05f, 0});
    Frames(5);
    EXPECT_TRUE(lamps->gameObject()->activeSelf());
    Place({0, 0.05f, -10});
    Frames(5);
    EXPECT_FALSE(lamps->gameObject()->activeSelf());
}

// --- Coin spawner ------------------------------------------------------------------------------------------

TEST_F(InteractTest, SpawnerBurstsTwoCoinsWithinBoundsThatFlyHomeAndRecycle) {
    // Ids are local to the prefab: the coin's Jumper refers to 3, the jump component beside it.
    auto coin = std::make_shared<platform::Prefab>("Prefabs/TestCoin", nlohmann::json::parse(R"({
        "name": "Coin",
        "components": [
          {"type": "CoinVXT", "id": 2, "fields": {"Jumper": {"ref": 3}}},
          {"type": "JumpObjectVXT", "id": 3, "fields": {"startSpeed": 4, "maxSpeed": 30, "acceleration": 40,
                                                      "jumpForce": 5, "gravity": 18}}]})"));
    auto* spawner = Make<CoinSpawnerVXT>("Spawner", {0, 1, -10});
    spawner->coin = coin;
    Frames(1);
    spawner->SpawnAndCollectCoin(player);
    std::vector<CoinVXT*> coins;
    // Inactive coins are left out, so instances waiting in a pool are not counted as spawned.
    for (CoinVXT* c : platform::FindObjectsOfType<CoinVXT>())
        if (c->gameObject()->activeSelf()) coins.push_back(c);
    ASSERT_EQ(coins.size(), 2u);
    Frames(20);  // 0.3 s burst, then the hang
    for (CoinVXT* c : coins) {
        // Measured from the spawner: up to 2 units either way in x and z, and 0 to 2 above it, so
        // heights from 1 to 3 in the world.
        const Vector3 off = c->transform()->position() - Vector3(0, 1, -10);
        EXPECT_LE(std::fabs(off.x), 2.0f);
        EXPECT_LE(std::fabs(off.z), 2.0f);
        EXPECT_GE(off.y, 0.0f);
        EXPECT_LE(off.y, 2.0f);
        EXPECT_TRUE(c->gameObject()->activeSelf());
    }
    RunSeconds(3);
    // The same pointers are read after the flight, which works because a collected coin returns to
    // its pool and is not destroyed.
    for (CoinVXT* c : coins) EXPECT_TRUE(c->IsInPool);
}

}  // namespace
}  // namespace world_objects::testing
