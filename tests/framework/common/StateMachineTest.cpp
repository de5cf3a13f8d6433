/*
 * Drives a StateMachine over a small owner whose journal lists state hooks in the order they ran.
 * The template states write their letter and the hook's name into it, so a test can clear the
 * journal, make one transition and compare the whole list. The machine's CurrentState, PrevState
 * and CurrentStateName are then held against what GetState and FullTypeName return.
 */
#include <string>
#include <vector>

#include "framework/common/StateMachine.h"
#include "tests/framework/FrameworkFixture.h"

namespace ZOVExtension::testing {
namespace {

struct Bot {
    std::vector<std::string> journal;
};

// Journals every hook into its owner; visits counts Enter calls on this instance.
template <char Name>
class Journaled : public BaseState<Bot> {
  public:
    int visits = 0;
    void OnCreated() override { Note("OnCreated"); }
    void Enter() override {
        ++visits;
        Note("Enter");
    }
    void HandleLogic() override { Note("HandleLogic"); }
    void FrameUpdate() override { Note("FrameUpdate"); }
    void Exit() override { Note("Exit"); }

  private:
    // Writes through Owner(), so the owner must be set before OnCreated, the first hook to run.
    // State A yields entries such as "A.Enter".
    void Note(const char* hook) { Owner()->journal.push_back(std::string(1, Name) + "." + hook); }
};
using A = Journaled<'A'>;
using B = Journaled<'B'>;

namespace other {
// Same short name as the outer A: the cache must keep them apart.
class A : public BaseState<Bot> {};
}  // namespace other

class StateMachineTest : public ::testing::Test {
  protected:
    Bot bot;
    // Declared after bot, which it points to, so it is destroyed first. The 2 is the interval:
    // logic runs once in 2 + 1 frame updates.
    StateMachine<Bot> machine{&bot, 2};
};

TEST_F(StateMachineTest, FirstVisitExitsOldThenCreatesThenEntersNew) {
    machine.ChangeState<A>();
    bot.journal.clear();
    machine.ChangeState<B>();
    EXPECT_EQ(bot.journal, (std::vector<std::string>{"A.Exit", "B.OnCreated", "B.Enter"}));
    EXPECT_EQ(machine.PrevState, machine.GetState<A>());
    EXPECT_EQ(machine.CurrentState, machine.GetState<B>());
    EXPECT_EQ(machine.CurrentStateName, FullTypeName<B>());
    EXPECT_NE(FullTypeName<A>(), FullTypeName<B>());
}

TEST_F(StateMachineTest, ReturningToAStateReusesTheCachedInstance) {
    machine.ChangeState<A>();
    A* first = machine.GetState<A>();
    machine.ChangeState<B>();
    machine.ChangeState<A>();
    EXPECT_EQ(machine.CurrentState, first);
    EXPECT_EQ(first->visits, 2);  // its fields survived the visit to B
    const auto created = std::count(bot.journal.begin(), bot.journal.end(), "A.OnCreated") +
                         std::count(bot.journal.begin(), bot.journal.end(), "B.OnCreated");
    // Three changes but two creations, one for each state type.
    EXPECT_EQ(created, 2);
}

TEST_F(StateMachineTest, ChangingToTheRunningStateExitsAndEntersIt) {
    machine.ChangeState<A>();
    bot.journal.clear();
    machine.ChangeState<A>();
    EXPECT_EQ(bot.journal, (std::vector<std::string>{"A.Exit", "A.Enter"}));
    // The state left and the state entered are the same cached object, so both fields point to it.
    EXPECT_EQ(machine.PrevState, machine.CurrentState);
}

TEST_F(StateMachineTest, StatesOfOneShortNameInTwoNamespacesStayApart) {
    // GetState works without a ChangeState before it. The casts are needed because pointers to two
    // unrelated classes can't be compared directly.
    EXPECT_NE(static_cast<void*>(machine.GetState<other::A>()), static_cast<void*>(machine.GetState<A>()));
}

TEST_F(StateMachineTest, BackToPrevStateLeavesPrevStateAndName) {
    machine.ChangeState<A>();
    machine.ChangeState<B>();
    const std::string name = machine.CurrentStateName;
    bot.journal.clear();
    machine.BackToPrevState();
    EXPECT_EQ(bot.journal, (std::vector<std::string>{"B.Exit", "A.Enter"}));
    EXPECT_EQ(machine.CurrentState, machine.GetState<A>());
    // Going back moves CurrentState alone: PrevState still points to A, and the name is still the
    // one of B.
    EXPECT_EQ(machine.PrevState, machine.GetState<A>());
    EXPECT_EQ(machine.CurrentStateName, name);
}

TEST_F(StateMachineTest, OwnFrameUpdateRunsLogicOnceInIntervalPlusOneCalls) {
    machine.ChangeState<A>();
    std::vector<int> logicCalls;
    for (int call = 1; call <= 9; ++call) {
        bot.journal.clear();
        machine.FrameUpdate();
        EXPECT_EQ(bot.journal.front(), "A.FrameUpdate");
        // FrameUpdate is journaled first on each call, so a second entry means that HandleLogic
        // ran too. With an interval of 2 that is calls 3, 6 and 9.
        if (bot.journal.size() == 2) logicCalls.push_back(call);
    }
    EXPECT_EQ(logicCalls, (std::vector<int>{3, 6, 9}));
}

}  // namespace
}  // namespace ZOVExtension::testing
