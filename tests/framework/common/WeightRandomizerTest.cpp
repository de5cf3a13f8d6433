/*
 * Checks weighted picking and a list that hands out its elements without repeats, both reading
 * from a list held by shared pointer. The window table passes a chosen draw to PickAt, so it
 * involves no chance; tests that draw repeatedly seed the global generator first and compare
 * sorted results, counts or tolerances. The last two tests change a list after handing it over and
 * check when the change takes effect.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/common/WeightRandomizer.h"
#include "framework/data_structures/UniquePopList.h"
#include "platform/core/Random.h"

namespace ZOVExtension {
namespace {

std::shared_ptr<WeightRandomizer<std::string>::List> Shared(
    const std::vector<WeightData<std::string>>& items) {
    // Copies the items, so a test that edits its list leaves the shared constants alone.
    return std::make_shared<WeightRandomizer<std::string>::List>(items);
}

struct PickCase {
    const char* name;
    std::vector<WeightData<std::string>> items;
    // Measured on the scale of the running sum of weights, not as a fraction of 1.
    float r;
    std::string expected;
};

class WeightWindowTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(WeightWindowTest, DrawFallsInTheExpectedWindow) {
    const PickCase& c = GetParam();
    WeightRandomizer<std::string> randomizer(Shared(c.items));
    // The first item whose running sum is at least r wins, so a draw equal to a sum belongs to the
    // earlier item.
    EXPECT_EQ(randomizer.PickAt(c.r), c.expected);
}

// Running sums are 1 and 4: a draw of 1.0 still gives a, and 1.001 to 4.0 give b.
const std::vector<WeightData<std::string>> kOneThree{{"a", 1}, {"b", 3}};
// Running sums are 0 and 5, so a can be reached only by a draw of exactly 0.
const std::vector<WeightData<std::string>> kZeroFive{{"a", 0}, {"b", 5}};
// Running sums are 2, 1 and 3. The sum at b is below the one at a, so b can't be the first to
// reach a draw. c takes draws above 2 up to 3, and 3.5 is past all sums, so the first item is
// returned.
const std::vector<WeightData<std::string>> kNegative{{"a", 2}, {"b", -1}, {"c", 2}};

// The final lambda turns each case's name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Windows, WeightWindowTest,
                         ::testing::Values(PickCase{"TieGoesToEarlier", kOneThree, 1.0f, "a"},
                                           PickCase{"JustPastFirstWindow", kOneThree, 1.001f, "b"},
                                           PickCase{"TopOfTotal", kOneThree, 4.0f, "b"},
                                           PickCase{"ZeroWeightOnlyAtExactlyZero", kZeroFive, 0.0f, "a"},
                                           PickCase{"ZeroWeightSkippedAboveZero", kZeroFive, 0.001f, "b"},
                                           PickCase{"NegativeFirstWindow", kNegative, 2.0f, "a"},
                                           PickCase{"NegativeShiftsNextWindow", kNegative, 2.5f, "c"},
                                           PickCase{"NegativeShiftedWindowEnd", kNegative, 3.0f, "c"},
                                           PickCase{"NoRunningSumReachesFallsBackToFirst", kNegative, 3.5f,
                                                    "a"},
                                           PickCase{"SingleZeroWeight", {{"a", 0}}, 0.0f, "a"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(WeightRandomizerTest, TotalLeavesOutZeroAndNegativeWeights) {
    WeightRandomizer<std::string> randomizer(Shared(kNegative));
    // 2 + 2, with the -1 left out. The running sums end at 3, so draws between 3 and 4 are
    // possible and take the fallback to the first item.
    EXPECT_FLOAT_EQ(randomizer.TotalWeight(), 4.0f);
    randomizer.AddItem("d", 0.0f);
    EXPECT_FLOAT_EQ(randomizer.TotalWeight(), 4.0f);
}

TEST(WeightRandomizerTest, DrawsInProportionToWeightAndNeverPicksNegative) {
    platform::Random::Seed(1234);
    WeightRandomizer<std::string> oneThree(Shared(kOneThree));
    WeightRandomizer<std::string> negative(Shared(kNegative));
    int a = 0, b = 0;
    for (int i = 0; i < 4000; ++i) {
        a += oneThree.GetRandomItem() == "a";
        b += negative.GetRandomItem() == "b";
    }
    // a holds 1 of 4 weight units, so 1000 of 4000 draws are expected. The standard deviation is
    // about 27, which leaves 150 more than five of them wide.
    EXPECT_NEAR(a, 1000, 150);
    EXPECT_EQ(b, 0);
}

TEST(WeightRandomizerTest, SingleZeroWeightAndEmptyList) {
    WeightRandomizer<std::string> single;
    single.AddItem("only", 0.0f);
    EXPECT_EQ(single.GetRandomItem(), "only");
    WeightRandomizer<std::string> empty;
    EXPECT_EQ(empty.GetRandomItem(), "");
}

TEST(UniquePopListTest, EachPassDrawsEveryElementOnce) {
    platform::Random::Seed(99);
    UniquePopList<int> list(std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3}));
    for (int pass = 0; pass < 3; ++pass) {
        // Braced initializers are evaluated left to right, so these are three pops in sequence.
        // They are sorted because the order within a pass is random.
        std::vector<int> drawn{list.Pop(), list.Pop(), list.Pop()};
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3})) << "pass " << pass;
    }
    UniquePopList<int> empty(std::make_shared<std::vector<int>>());
    // An empty source yields the int default instead of failing or waiting for a pass that has
    // nothing in it.
    EXPECT_EQ(empty.Pop(), 0);
}

// Both hold the list they were given: a change made to it afterwards, by its owner, shows through.
TEST(WeightRandomizerTest, SeesLaterChangesOfTheGivenList) {
    auto items = Shared({{"a", 1}});
    WeightRandomizer<std::string> randomizer(items);
    items->emplace_back("b", 3);
    // 1 + 3: the total follows the list as it is now, not as it was at construction.
    EXPECT_FLOAT_EQ(randomizer.TotalWeight(), 4.0f);
    EXPECT_EQ(randomizer.PickAt(2.0f), "b");
    (*items)[0].Weight = 0.0f;
    // The running sums are now 0 and 3, so 0.5 passes a and lands on b.
    EXPECT_EQ(randomizer.PickAt(0.5f), "b");
    // The list outlives the caller's handle on it.
    items.reset();
    EXPECT_EQ(randomizer.PickAt(3.0f), "b");
    // A replaced list is followed the same way; AddItem writes into the list held.
    auto other = Shared({});
    randomizer.SetItems(other);
    randomizer.AddItem("c", 1);
    ASSERT_EQ(other->size(), 1u);
    EXPECT_EQ(randomizer.GetRandomItem(), "c");
}

TEST(UniquePopListTest, SeesLaterChangesOfTheGivenSourceFromTheNextPass) {
    platform::Random::Seed(7);
    auto source = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    UniquePopList<int> list(source);
    source->push_back(3);  // before the first pass: drawn in it
    std::vector<int> first{list.Pop(), list.Pop(), list.Pop()};
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));
    // The fourth pop opens the second pass with a copy of {1, 2, 3}, so two elements of it remain.
    const int drawn = list.Pop();  // a new pass has started from the source as it was
    source->clear();
    source->push_back(9);
    int restOfPass = 0;
    // Adds 1 for a pop other than 9. The source now holds nothing but 9, so a total of 2 proves
    // that both came from the earlier copy.
    for (int i = 0; i < 2; ++i) restOfPass += list.Pop() != 9;
    EXPECT_EQ(restOfPass, 2) << "the pass under way keeps its copy; drew " << drawn << " first";
    EXPECT_EQ(list.Pop(), 9);  // the next pass sees the change
}

}  // namespace
}  // namespace ZOVExtension
