#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

TEST(EventTest, HandlersRunInSubscriptionOrderAndTokensUnsubscribe) {
    Event<int> e;
    std::vector<int> seen;
    auto t1 = e.Subscribe([&](int v) { seen.push_back(v * 10 + 1); });
    {
        auto t2 = e.Subscribe([&](int v) { seen.push_back(v * 10 + 2); });
        e.Invoke(1);
    }
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{11, 12, 21}));
}

TEST(EventTest, UnsubscribingDuringDispatchIsSafe) {
    Event<> e;
    std::vector<std::string> seen;
    EventToken second;
    EventToken first = e.Subscribe([&] {
        seen.push_back("first");
        first.Release();   // itself
        second.Release();  // a later handler: not called in this dispatch
    });
    second = e.Subscribe([&] { seen.push_back("second"); });
    auto third = e.Subscribe([&] { seen.push_back("third"); });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third", "third"}));
}

// A dispatch walks the list as it was when it began, however the handlers change the list and however
// deep the same event is raised again from inside one of them.
TEST(EventTest, NestedDispatchSeesTheChangesThatTheOuterOneDoesNot) {
    Event<int> e;
    std::vector<std::string> seen;
    EventToken late, second;
    auto first = e.Subscribe([&](int depth) {
        seen.push_back("first" + std::to_string(depth));
        if (depth != 0) return;
        late = e.Subscribe([&](int d) { seen.push_back("late" + std::to_string(d)); });
        e.Invoke(1);
        second.Release();  // after the nested dispatch called it; the outer one must not
    });
    second = e.Subscribe([&](int depth) { seen.push_back("second" + std::to_string(depth)); });
    e.Invoke(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"first0", "first1", "second1", "late1"}));
    seen.clear();
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first2", "late2"}));
    EXPECT_EQ(e.Count(), 2u);
}

TEST(EventTest, ThrowingHandlerIsLoggedAndNextHandlerStillRuns) {
    LogCapture log;
    Event<> e;
    bool reached = false;
    auto a = e.Subscribe([] { throw std::runtime_error("handler broke"); });
    auto b = e.Subscribe([&] { reached = true; });
    e.Invoke();
    EXPECT_TRUE(reached);
    EXPECT_TRUE(log.Contains("handler broke"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(EventTest, RemoveByIdentityTakesTheLastRegistration) {
    Event<> e;
    std::vector<int> seen;
    int owner = 0;
    e.Add(&owner, [&] { seen.push_back(1); });
    e.Add(&owner, [&] { seen.push_back(2); });
    e.Remove(&owner);
    e.Invoke();
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(EventTest, TokenMayOutliveTheEvent) {
    EventToken token;
    {
        Event<> e;
        token = e.Subscribe([] {});
    }
    token.Release();  // no crash, nothing to do
    EXPECT_FALSE(token.IsActive());
}

class Listener : public Component {
  public:
    std::vector<int>* seen = nullptr;
    int factor = 1;
    void On(int v) { seen->push_back(v * factor); }
};

TEST(EventTest, OwnerKeyedHandlersOfADestroyedObjectAreSkippedAndDropped) {
    Runtime rt;
    Event<int> e;
    std::vector<int> seen;
    auto* gone = GameObject::Create("Gone")->AddComponent<Listener>();
    auto* stays = GameObject::Create("Stays")->AddComponent<Listener>();
    gone->seen = stays->seen = &seen;
    stays->factor = 10;
    e.Add(gone, [gone](int v) { gone->On(v); });  // the handler borrows its owner, as member handlers do
    e.Add(stays, [stays](int v) { stays->On(v); });
    EXPECT_EQ(e.Count(), 2u);
    Destroy(gone->gameObject());
    rt.Step();
    EXPECT_EQ(e.Count(), 1u);  // dropped without a dispatch
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{10}));
    e.Remove(stays);
    EXPECT_TRUE(e.Empty());
}

}  // namespace
}  // namespace platform
