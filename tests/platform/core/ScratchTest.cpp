#include "platform/core/Scratch.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The point of a scratch list: its storage comes back with the next borrow, and a borrow made while
// another is open (a handler running inside a walk) gets a list of its own.
TEST(ScratchTest, NestedBorrowsAreDistinctAndStorageIsKept) {
    const int* outerStorage = nullptr;
    {
        ScratchVector<int> outer;
        outer->assign({1, 2, 3});
        outer->reserve(256);
        outerStorage = outer->data();
        {
            ScratchVector<int> inner;
            EXPECT_TRUE(inner->empty());
            EXPECT_NE(inner->data(), outer->data());
            inner->assign(100, 7);
        }
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));  // untouched by the inner borrow
    }
    // The last list given back is the next one lent, emptied, with its storage.
    ScratchVector<int> again;
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->data(), outerStorage);
    EXPECT_GE(again->capacity(), 256u);
}

}  // namespace
}  // namespace platform
