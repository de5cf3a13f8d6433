// The player trigger dispatch: enter, stay and exit per scene object, their order within a frame, and what
// happens to objects that are disabled, deactivated or destroyed while the player is inside.

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "tests/world_objects/trigger/TriggerFixture.h"
#include "world_objects/interact/InteractableObjectVXT.h"
#include "world_objects/trigger/PlayerTriggerVXT.h"

namespace world_objects::testing {
namespace {

using platform::GameObject;
using platform::Vector3;

TEST_F(TriggerTest, EnterOnTheFirstFrameStayEveryFrameExitOnTheFirstFrameWithout) {
    GameObject* a = Area("A", 0, 0);
    Recorder* r = Record(a);
    EXPECT_EQ(Step(), Notes{});
    EXPECT_EQ(StepAt(0, 0), (Notes{"A stay", "A enter"})) << "in the first frame, stay comes before enter";
    EXPECT_EQ(r->lastPlayer, player);
    EXPECT_TRUE(manager->IsStaying(a->GetInstanceID()));
    EXPECT_EQ(Step(), Notes{"A stay"});
    EXPECT_EQ(StepAt(0.5f, 0.5f), Notes{"A stay"});
    EXPECT_EQ(StepAt(5, 0), Notes{"A exit"});
    EXPECT_FALSE(manager->IsStaying(a->GetInstanceID()));
    EXPECT_EQ(Step(), Notes{});
    EXPECT_EQ(StepAt(0, 0), (Notes{"A stay", "A enter"})) << "a new overlap enters again";
}

TEST_F(TriggerTest, ExitsComeAfterEveryStayAndEnterOfTheFrame) {
    Record(Area("B", 0, 0));
    Record(Area("C", 6, 0));
    Record(Area("D", 6, 1.5f));
    StepAt(0, 0);
    // Leaving B and entering C and D in one frame: C and D, in overlap order, then B's exit.
    EXPECT_EQ(StepAt(6, 0.8f), (Notes{"C stay", "C enter", "D stay", "D enter", "B exit"}));
}

TEST_F(TriggerTest, EnterAndExitAreDecidedPerObjectNotPerCollider) {
    // One object with two colliders side by side, and one whose two colliders both hold the player.
    GameObject* wide = GameObject::Create("Wide");
    AddBox(wide, Vector3(1, 0.5f, 0), 2);
    AddBox(wide, Vector3(3, 0.5f, 0), 2);
    Record(wide);
    EXPECT_EQ(StepAt(0.8f, 0), (Notes{"Wide stay", "Wide enter"}));
    EXPECT_EQ(StepAt(3.2f, 0), Notes{"Wide stay"})
        << "from one collider to the other: neither enter nor exit";
    EXPECT_EQ(StepAt(9, 0), Notes{"Wide exit"});

    GameObject* twice = Area("Twice", 0, 10);
    AddBox(twice, Vector3(0, 0.5f, 0), 3);
    Record(twice);
    EXPECT_EQ(StepAt(0, 10), (Notes{"Twice stay", "Twice enter", "Twice stay", "Twice enter"}));
    EXPECT_EQ(Step(), (Notes{"Twice stay", "Twice stay"}));
    EXPECT_EQ(StepAt(9, 0), (Notes{"Twice exit", "Twice exit"}));
}

TEST_F(TriggerTest, DisabledOrDeactivatedObjectsGetTheirExitDestroyedOnesNone) {
    GameObject* off = Area("Off", 0, 0);
    GameObject* hidden = Area("Hidden", 0, 0);
    GameObject* gone = Area("Gone", 0, 0);
    Record(off);
    Record(hidden);
    Record(gone);
    StepAt(0, 0);
    off->GetComponent<platform::BoxCollider>()->SetEnabled(false);
    hidden->SetActive(false);
    platform::Destroy(gone);
    // The destroyed one (it goes at the end of the frame) is neither called while it lasts nor after.
    EXPECT_EQ(Step(), (Notes{"Off exit", "Hidden exit"}));
    EXPECT_EQ(Step(), Notes{});
}

TEST_F(TriggerTest, ObjectsDestroyedByAnotherHandlerOfTheFrameAreNotCalledAgain) {
    // The first box's enter handler destroys the second, which the same overlap still lists.
    GameObject* first = Area("First", 0, 0);
    GameObject* second = Area("Second", 0, 0);
    Record(first)->then = [&](const std::string& what) {
        if (what == "enter") platform::Destroy(second);
    };
    Record(second);
    EXPECT_EQ(StepAt(0, 0), (Notes{"First stay", "First enter"}));
    EXPECT_EQ(Step(), Notes{"First stay"});

    // Deactivated by an earlier handler of the frame: not called while inactive, so no enter and no exit.
    GameObject* hider = Area("Hider", 0, 40);
    GameObject* hidden = Area("Hidden", 0, 40);
    Record(hider)->then = [&](const std::string& what) {
        if (what == "enter") hidden->SetActive(false);
    };
    Record(hidden);
    EXPECT_EQ(StepAt(0, 40), (Notes{"Hider stay", "Hider enter", "First exit"}));
    hidden->SetActive(true);
    EXPECT_EQ(Step(), (Notes{"Hider stay", "Hidden stay", "Hidden enter"})) << "back, and entered now";

    // Leaving two objects at once, the first exit destroys the other: its pending exit is dropped.
    GameObject* x = Area("X", 10, 0);
    GameObject* y = Area("Y", 10, 0);
    Record(x)->then = [&](const std::string& what) {
        if (what == "exit") platform::Destroy(y);
    };
    Record(y);
    StepAt(10, 0);
    EXPECT_EQ(StepAt(20, 0), Notes{"X exit"});
    EXPECT_EQ(Step(), Notes{});

    // An exit handler removed on its own (its object stays) is not called either.
    GameObject* z = Area("Z", 30, 0);
    Recorder* zr = Record(z);
    StepAt(30, 0);
    platform::Destroy(zr);
    rt.Step();
    EXPECT_EQ(StepAt(20, 0), Notes{});
}

TEST_F(TriggerTest, AFailingHandlerEndsOnlyItselfAndTheDispatchGoesOn) {
    Record(Area("Bad", 0, 0))->then = [](const std::string& what) {
        if (what == "enter") throw std::runtime_error("broken door");
    };
    Record(Area("Good", 0, 0));
    EXPECT_EQ(StepAt(0, 0), (Notes{"Bad stay", "Bad enter", "Good stay", "Good enter"}));
    EXPECT_EQ(Step(), (Notes{"Bad stay", "Good stay"})) << "both recorded as staying: no second enter";
    EXPECT_EQ(StepAt(5, 0), (Notes{"Bad exit", "Good exit"}));
}

TEST_F(TriggerTest, WhileThePlayerIsDisabledObjectsAreRecordedButOnlyExitsAreRaised) {
    // A disabled player has no step of its own; a check made then (a handler that disabled it, or another
    // caller) still records and still raises exits.
    GameObject* a = Area("A", 0, 0);
    Record(a);
    auto check = [&](float x) {
        player->transform()->SetPosition(Vector3(x, 0, 0));
        journal.clear();
        manager->Check();
        return journal;
    };
    player->SetEnabled(false);
    EXPECT_EQ(check(0), Notes{});
    EXPECT_TRUE(manager->IsStaying(a->GetInstanceID()));
    EXPECT_EQ(check(5), Notes{"A exit"}) << "exits are raised while disabled";
    check(0);
    player->SetEnabled(true);
    EXPECT_EQ(check(0), Notes{"A stay"}) << "first overlapped while disabled: no enter later";
    EXPECT_EQ(check(5), Notes{"A exit"});
}

TEST_F(TriggerTest, EnterOnlyObjectsNeverLearnOfTheExitExitOnlyOnesHearOnce) {
    GameObject* in = Area("In", 0, 0);
    in->AddComponent<EnterOnly>()->journal = &journal;
    GameObject* out = Area("Out", 0, 0);
    out->AddComponent<ExitOnly>()->journal = &journal;
    EXPECT_EQ(StepAt(0, 0), Notes{"In enter"});
    EXPECT_EQ(Step(), Notes{});
    EXPECT_EQ(StepAt(5, 0), Notes{"Out exit"});
    EXPECT_EQ(Step(), Notes{});
}

class Door : public InteractableObjectVXT {
  public:
    void BeInteract(PlayerVXT*) override {}
    void Init(bool) override {}
};

TEST_F(TriggerTest, TouchedInteractablesAreListedEveryCheck) {
    EXPECT_FALSE(manager->HasInteractableObject());
    EXPECT_EQ(manager->GetInteractableObject(), nullptr);
    Door* locked = Area("Locked", 0, 0)->AddComponent<Door>();
    locked->interactable = false;
    Door* open = Area("Open", 0, 0)->AddComponent<Door>();
    StepAt(0, 0);
    EXPECT_TRUE(manager->HasInteractableObject());
    EXPECT_EQ(manager->interactableObjects.size(), 2u);
    EXPECT_EQ(manager->GetInteractableObject(), open) << "the locked one is skipped";
    open->interactable = false;
    EXPECT_EQ(manager->GetInteractableObject(), nullptr);
    StepAt(5, 0);
    EXPECT_FALSE(manager->HasInteractableObject()) << "rebuilt by every check";
}

TEST_F(TriggerTest, ACheckReusesItsListsOnceTheOverlapSettles) {
    for (int i = 0; i < 4; ++i) Record(Area("A" + std::to_string(i), 0, 0));
    StepAt(0, 0);
    Step();
    const auto* ids = manager->stayingIds.data();
    const auto* exits = manager->stayingExits.data();
    Step();
    Step();
    EXPECT_EQ(manager->stayingIds.data(), ids);
    EXPECT_EQ(manager->stayingExits.data(), exits);
    EXPECT_EQ(manager->stayingExits.size(), 4u);
}

class Trap : public PlayerTriggerVXT {
  public:
    int hits = 0;
    void OnPlayerEnter(PlayerVXT* p) override { hits += p ? 1 : 100; }
};

TEST_F(TriggerTest, EngineTriggersReactOnlyToTheTaggedPlayer) {
    GameObject* trapObject = Area("Trap", 0, 0);
    Trap* trap = trapObject->AddComponent<Trap>();
    // A real contact with the player's capsule, raised on the fixed steps.
    player->transform()->SetPosition(Vector3(0, 0, 0));
    rt.Run(3);
    EXPECT_EQ(trap->hits, 1);

    GameObject* stranger = GameObject::Create("Stranger");
    auto* strangerBox = AddBox(stranger, Vector3::Zero(), 1);
    GameObject* impostor = GameObject::Create("Impostor");
    impostor->SetTag("Player");
    auto* impostorBox = AddBox(impostor, Vector3::Zero(), 1);
    trap->OnTriggerEnter(strangerBox);
    trap->OnTriggerEnter(impostorBox);
    EXPECT_EQ(trap->hits, 1) << "untagged, or tagged without the player component";
    trap->OnTriggerEnter(capsule);
    EXPECT_EQ(trap->hits, 2);
}

}  // namespace
}  // namespace world_objects::testing
