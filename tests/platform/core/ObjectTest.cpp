/*
 * Checks that instance ids start above zero, increase with each call and end in a fatal error
 * rather than wrapping round.
 */
#include "platform/core/Object.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace platform {
namespace {

TEST(ObjectTest, InstanceIdsRunOutWithAFatalErrorInsteadOfBeingReused) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr InstanceId kLast = std::numeric_limits<InstanceId>::max();
    // The counter is moved only inside the child processes of these checks.
    EXPECT_EXIT(
        {
            detail::SetLastInstanceIdForTesting(kLast - 1);
            std::exit(Object::NextInstanceId() == kLast ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_DEATH(
        {
            detail::SetLastInstanceIdForTesting(kLast);
            Object::NextInstanceId();
        },
        "Out of instance ids");
}

TEST(ObjectTest, InstanceIdsAreNonZeroAndIncreasing) {
    const InstanceId a = Object::NextInstanceId();
    const InstanceId b = Object::NextInstanceId();
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
}

}  // namespace
}  // namespace platform
