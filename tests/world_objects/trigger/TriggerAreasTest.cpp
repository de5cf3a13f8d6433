// Trigger areas on the dispatch: an area's events and staying player, a group's single enter and exit over
// overlapping areas, and a dynamic group's shown object.

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "tests/support/ActiveCounter.h"
#include "tests/world_objects/trigger/TriggerFixture.h"
#include "world_objects/trigger/DynamicGroupVXT.h"
#include "world_objects/trigger/DynamicZoneVXT.h"
#include "world_objects/trigger/GroupPlayerTriggerAreaVXT.h"
#include "world_objects/trigger/PlayerTriggerAreaVXT.h"

namespace world_objects::testing {
namespace {

using platform::GameObject;
using test_support::ActiveCounter;

// Walks the player across trigger areas and checks what the areas, a group over them and a dynamic
// group make of it. StepAt places the player, runs the dispatch and returns the notes of that
// step, which the subscribed handlers wrote to `journal`. A plain group turns the events of its
// areas into a running count and raises its own enter and exit from that. A dynamic group keeps
// the occupied zones and shows its object while there is one.
class TriggerAreasTest : public TriggerTest {
  protected:
    // Areas 4 wide: two of them 3 apart overlap between 1 and 2 units from the first.
    PlayerTriggerAreaVXT* MakeArea(const std::string& name, float x, float z) {
        return Area(name, x, z, 4.0f)->AddComponent<PlayerTriggerAreaVXT>();
    }
    void Watch(PlayerTriggerAreaVXT* area, const std::string& name) {
        // The note is worded at the moment of the event, so it also records whether the area
        // already held the player. A suffix appears only when the order differs from the expected
        // one: enter is raised before the player is stored, exit before it is cleared.
        tokens.push_back(area->OnPlayerEnterEvent.Subscribe([this, area, name](PlayerVXT* p) {
            journal.push_back(name + " enter" + (area->stayingPlayer() ? " (already staying)" : ""));
            EXPECT_EQ(p, player);
        }));
        tokens.push_back(area->OnPlayerExitEvent.Subscribe([this, area, name](PlayerVXT*) {
            journal.push_back(name + " exit" + (area->stayingPlayer() == player ? "" : " (not staying)"));
        }));
    }
    GroupPlayerTriggerAreaVXT* MakeGroup(std::vector<PlayerTriggerAreaVXT*> areas) {
        auto* group = GameObject::Create("Group")->AddComponent<GroupPlayerTriggerAreaVXT>();
        // Filled before the group's first frame, because that is when it subscribes to the areas
        // in its list.
        for (auto* a : areas) group->areas.emplace_back(a);
        tokens.push_back(
            group->OnPlayerEnterGroup.Subscribe([this](PlayerVXT*) { journal.push_back("group enter"); }));
        tokens.push_back(
            group->OnPlayerExitGroup.Subscribe([this](PlayerVXT*) { journal.push_back("group exit"); }));
        return group;
    }
    // Holds the subscription tokens for the whole test; as locals they would be gone when Watch or
    // MakeGroup returns.
    std::vector<platform::EventToken> tokens;
};

TEST_F(TriggerAreasTest, AnAreaRaisesItsEventsAndHoldsThePlayerBetweenThem) {
    PlayerTriggerAreaVXT* area = MakeArea("Area", 0, 0);
    PlayerTriggerAreaVXT* quiet = MakeArea("Quiet", 0, 0);  // no subscribers
    Watch(area, "Area");
    EXPECT_EQ(StepAt(0, 0), Notes{"Area enter"}) << "handlers still see no staying player";
    EXPECT_EQ(area->stayingPlayer(), player);
    // The area keeps track of its player even when nobody listens to its events.
    EXPECT_EQ(quiet->stayingPlayer(), player);
    EXPECT_EQ(Step(), Notes{});
    EXPECT_EQ(StepAt(5, 0), Notes{"Area exit"}) << "exit handlers still see the staying player";
    EXPECT_EQ(area->stayingPlayer(), nullptr);
    EXPECT_EQ(quiet->stayingPlayer(), nullptr);
}

TEST_F(TriggerAreasTest, AGroupEntersOnceAndExitsWhenTheLastAreaIsLeft) {
    PlayerTriggerAreaVXT* a = MakeArea("A", 0, 0);
    PlayerTriggerAreaVXT* b = MakeArea("B", 3, 0);
    GroupPlayerTriggerAreaVXT* group = MakeGroup({a, b});
    rt.Step();  // the group's first frame: it subscribes
    EXPECT_EQ(StepAt(0, 0), Notes{"group enter"});
    // A reaches from -2 to 2 and B from 1 to 5, so at 1.5 the player is in both. The count goes
    // from 1 to 2, which is no new enter.
    EXPECT_EQ(StepAt(1.5f, 0), Notes{}) << "into the second area";
    EXPECT_EQ(group->count, 2);
    // Leaving A takes the count from 2 to 1, so there is no exit yet; leaving B at 9 brings it to
    // 0 and raises it.
    EXPECT_EQ(StepAt(3, 0), Notes{}) << "out of the first";
    EXPECT_EQ(StepAt(9, 0), Notes{"group exit"});
    EXPECT_EQ(group->count, 0);
    EXPECT_EQ(StepAt(3, 0), Notes{"group enter"});
}

TEST_F(TriggerAreasTest, AnAreaEnteredBeforeTheGroupsFirstFrameDrivesTheCountBelowZero) {
    PlayerTriggerAreaVXT* a = MakeArea("A", 0, 0);
    // The area is entered while no group exists, so that enter is never counted.
    StepAt(0, 0);
    GroupPlayerTriggerAreaVXT* group = MakeGroup({a});
    EXPECT_EQ(Step(), Notes{}) << "subscribed now; the area was entered before";
    // The count goes from 0 to -1, and the group exit is raised although no group enter came
    // before it.
    EXPECT_EQ(StepAt(5, 0), Notes{"group exit"});
    EXPECT_EQ(group->count, -1);
    EXPECT_EQ(StepAt(0, 0), Notes{"group enter"}) << "counts up from the negative value";
    // The group enter was raised with the count only back at 0, so it does not depend on the count
    // reaching 1. The next exit takes it to -1 again.
    EXPECT_EQ(group->count, 0);
    EXPECT_EQ(StepAt(5, 0), Notes{"group exit"});
}

TEST_F(TriggerAreasTest, ADynamicGroupShowsItsObjectWhileThePlayerIsInAnyZone) {
    GameObject* shown = GameObject::Create("Shown");
    shown->SetActive(false);
    // Added after the object was hidden, so the counts cover only the switching done by the group.
    auto* counter = shown->AddComponent<ActiveCounter>();
    auto* group = GameObject::Create("Dynamic")->AddComponent<DynamicGroupVXT>();
    group->main = shown;
    for (auto [name, x] : {std::pair{"Z1", 0.0f}, std::pair{"Z2", 3.0f}})
        Area(name, x, 0, 4.0f)->AddComponent<DynamicZoneVXT>()->group = group;
    rt.Step();
    EXPECT_FALSE(shown->activeSelf()) << "kept as the scene made it until a zone is entered";
    StepAt(0, 0);
    EXPECT_TRUE(shown->activeSelf());
    StepAt(1.5f, 0);
    // At 1.5 both zones hold the player, and the group lists each of them.
    EXPECT_EQ(group->zones.size(), 2u);
    StepAt(3, 0);
    EXPECT_TRUE(shown->activeSelf()) << "one zone still holds the player";
    StepAt(9, 0);
    EXPECT_FALSE(shown->activeSelf());
    // One enable for the whole walk: entering the second zone and leaving the first must not
    // switch the object again.
    EXPECT_EQ(counter->enables, 1) << "never switched while it already matched";
    EXPECT_EQ(counter->disables, 1);
}

}  // namespace
}  // namespace world_objects::testing
