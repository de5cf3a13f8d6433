#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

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

}  // namespace
}  // namespace platform
