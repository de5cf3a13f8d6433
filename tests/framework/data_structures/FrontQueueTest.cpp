#include "framework/data_structures/FrontQueue.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using ZOVExtension::FrontQueue;

std::vector<int> Queued(const FrontQueue<int>& queue) {
    return std::vector<int>(queue.begin(), queue.end());
}

// Oldest first throughout: while it drains, after its taken front is dropped from the list (past 64 taken,
// at half the list) and when it is refilled after running dry.
TEST(FrontQueueTest, KeepsFirstInFirstOutOrderAsItsFrontMoves) {
    FrontQueue<int> queue;
    EXPECT_TRUE(queue.empty());
    for (int i = 0; i < 100; ++i) queue.push(i);
    for (int i = 0; i < 70; ++i) ASSERT_EQ(queue.pop(), i);
    EXPECT_EQ(queue.size(), 30u);
    EXPECT_EQ(queue.front(), 70);
    for (int i = 100; i < 150; ++i) queue.push(i);
    std::vector<int> expected;
    for (int i = 70; i < 150; ++i) expected.push_back(i);
    EXPECT_EQ(Queued(queue), expected);
    for (int i = 70; i < 150; ++i) ASSERT_EQ(queue.pop(), i);
    EXPECT_TRUE(queue.empty());
    EXPECT_TRUE(Queued(queue).empty());

    queue.push(7);
    queue.push(8);
    EXPECT_EQ(queue.pop(), 7);
    EXPECT_EQ(Queued(queue), std::vector<int>{8});
}

}  // namespace
