// How many workers a rival bot's house is filled with: from 2 up to, not including, its free slots less 3;
// with fewer than six free slots that range is empty and the house gets as many as 2 allows.

#include <gtest/gtest.h>

#include <set>

#include "economy/houses/WorkerHouseVXT.h"
#include "platform/core/Random.h"

namespace {

TEST(BotHouseFillTest, TheCountStaysInItsRangeAndAHouseWithFewFreeSlotsGetsAtMostTwo) {
    platform::Random::Seed(11);
    struct Case {
        int free;
        int low;
        int high;  // both included
    };
    const Case cases[] = {{10, 2, 6}, {8, 2, 4}, {6, 2, 2}, {5, 2, 2}, {3, 2, 2}, {1, 1, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free);
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(WorkerHouseVXT::BotWorkerCount(c.free));
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
    }
}

}  // namespace
