/*
 * Checks the list, queue and sequence helpers, then the sorter that spaces the children of a
 * transform. Three rules run through the container tests: an empty input gives the default value
 * of the element type, ties go to the earliest element, and a refused call leaves the list as it
 * was. Random helpers are seeded first, so a failure can be repeated. The sorter tests need live
 * game objects and therefore use the framework fixture, while the others work on plain containers.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/extensions/IEnumerableExtension.h"
#include "framework/extensions/ListExtension.h"
#include "framework/extensions/QueueExtension.h"
#include "framework/object_edit/ObjectsSort.h"
#include "platform/math/Vector3.h"
#include "tests/framework/FrameworkFixture.h"

namespace ZOVExtension::testing {
namespace {

using L = ListExtension;
using Strings = std::vector<std::string>;

// Every list position used once: the draw is a permutation of (part of) the input.
bool IsPermutationOf(Strings part, Strings whole) {
    // Both lists arrive by value, so sorting them leaves the caller's order alone.
    std::sort(part.begin(), part.end());
    std::sort(whole.begin(), whole.end());
    return part == whole;
}

TEST(ListExtensionTest, EmptyListsGiveTheDefaultAndStayEmpty) {
    std::vector<platform::Vector3> vectors;
    EXPECT_EQ(L::FirstElement(vectors), platform::Vector3::Zero());
    EXPECT_EQ(L::PopLastElement(vectors), platform::Vector3::Zero());
    std::vector<int> ints;
    EXPECT_EQ(L::PopFirstElement(ints), 0);
    EXPECT_EQ(L::RandomElement(ints), 0);
    EXPECT_EQ(L::PopRandomElement(ints), 0);
    EXPECT_EQ(L::LastElement(ints), 0);
    EXPECT_EQ(L::GetElementClamp(ints, 3), 0);
    // The two index helpers differ on an empty list: the last index is -1, but the random index is
    // 0, which is not a valid position, so callers must check for emptiness first.
    EXPECT_EQ(L::LastIndex(ints), -1);
    EXPECT_EQ(L::RandomIndex(ints), 0);
    EXPECT_TRUE(ints.empty());
    std::vector<std::string*> objects;
    // For a list of pointers the default is null.
    EXPECT_EQ(L::RandomElement(objects), nullptr);
}

TEST(ListExtensionTest, ClampAndPops) {
    const Strings abc{"a", "b", "c"};
    // An index below the range goes to the first element and one above it to the last: -5 to 0 and
    // 7 to 2.
    EXPECT_EQ(L::GetElementClamp(abc, -5), "a");
    EXPECT_EQ(L::GetElementClamp(abc, 1), "b");
    EXPECT_EQ(L::GetElementClamp(abc, 7), "c");
    Strings list = abc;
    EXPECT_EQ(L::PopFirstElement(list), "a");
    EXPECT_EQ(L::PopLastElement(list), "c");
    EXPECT_EQ(list, Strings{"b"});
}

// One row of the table below; the name also becomes part of the test name, so it may hold only
// letters, digits and underscores.
struct RandomElementsCase {
    const char* name;
    Strings list;
    int count;
    bool allowRepeat;
    size_t expectedSize;
};

class RandomElementsTest : public ::testing::TestWithParam<RandomElementsCase> {};

TEST_P(RandomElementsTest, DrawsInCyclesWithoutRepeatingAPositionInACycle) {
    const auto& c = GetParam();
    // Several seeds are tried because a single draw could meet the rule by luck.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        platform::Random::Seed(seed);
        const Strings input = c.list;
        const Strings result = L::RandomElements(input, c.count, c.allowRepeat);
        EXPECT_EQ(input, c.list) << "the input is left alone";
        // The assertion also protects the loop below: an empty list must give an empty result, or
        // the loop would advance by zero and never end.
        ASSERT_EQ(result.size(), c.expectedSize);
        // Each full cycle is a permutation; a partial last cycle holds distinct elements.
        for (size_t start = 0; start < result.size(); start += c.list.size()) {
            // Five draws from three elements split into positions 0 to 2, a full cycle, and 3 to
            // 4, a partial one.
            const size_t end = std::min(result.size(), start + c.list.size());
            Strings cycle(result.begin() + static_cast<long>(start), result.begin() + static_cast<long>(end));
            // Comparing set sizes finds repeated positions only because the strings within each
            // case are all different; a new case must keep to that.
            EXPECT_EQ(std::set<std::string>(cycle.begin(), cycle.end()).size(), cycle.size());
            if (cycle.size() == c.list.size()) {
                EXPECT_TRUE(IsPermutationOf(cycle, c.list));
            }
        }
    }
}

// Without repeats the count is capped at the list size, so 5 from 3 gives 3. With repeats a new
// cycle begins and all 5 come back. A count of zero or below gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RandomElementsTest,
    ::testing::Values(RandomElementsCase{"MoreThanListNoRepeat", {"a", "b", "c"}, 5, false, 3},
                      RandomElementsCase{"MoreThanListRepeat", {"a", "b", "c"}, 5, true, 5},
                      RandomElementsCase{"FewerThanList", {"a", "b", "c"}, 2, false, 2},
                      RandomElementsCase{"ZeroCount", {"a", "b", "c"}, 0, true, 0},
                      RandomElementsCase{"NegativeCount", {"a", "b"}, -3, true, 0},
                      RandomElementsCase{"EmptyList", {}, 5, true, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ListExtensionTest, MixShufflesACopy) {
    platform::Random::Seed(3);
    const Strings input{"a", "b", "c", "d"};
    std::set<Strings> orders;
    // Four elements have 24 orders, so with fair shuffles 200 tries miss one or more of them only
    // about once in 200 seeds; the fixed seed keeps the outcome the same on each run.
    for (int i = 0; i < 200; ++i) {
        const Strings mixed = L::Mix(input);
        EXPECT_TRUE(IsPermutationOf(mixed, input));
        orders.insert(mixed);
    }
    EXPECT_EQ(orders.size(), 24u) << "every order of four turns up";
    EXPECT_EQ(L::Mix(Strings{"x"}), Strings{"x"});
    EXPECT_TRUE(L::Mix(Strings{}).empty());
}

TEST(ListExtensionTest, ReverseEnumerableReadsTheCountWhenItBegins) {
    std::vector<int> list{1, 2, 3};
    // The sequence refers to the list and does not copy it, so the list must outlive it.
    auto sequence = L::ReverseEnumerable(list);
    list.push_back(4);  // before the enumeration starts: seen
    std::vector<int> seen(sequence.begin(), sequence.end());
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(L::ReverseList(list), (std::vector<int>{4, 3, 2, 1}));

    auto it = sequence.begin();  // count 4: starts at index 3
    list.resize(2);
    // The iterator still stands at index 3 while the list now has two elements, so reading must
    // throw instead of going past the end.
    EXPECT_THROW((void)*it, std::out_of_range);
}

TEST(ListExtensionTest, SwapOutOfRangeChangesNothing) {
    std::vector<int> list{1, 2, 3};
    L::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // Both indices are checked before anything is written, so the valid one is not changed either.
    EXPECT_THROW(L::Swap(list, 0, 3), std::out_of_range);
    EXPECT_THROW(L::Swap(list, -1, 0), std::out_of_range);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

TEST(ListExtensionTest, RemoveContainAndAdd) {
    std::vector<int> list{1, 4, 6, 8};
    int tested = 0;
    // The count goes up inside the predicate: 1 fails and 4 matches, so 6 and 8 are never tested.
    EXPECT_TRUE(L::Contain(list, [&](int v) { return ++tested, v % 2 == 0; }));
    EXPECT_EQ(tested, 2) << "stops at the first match";
    // Only the first match is taken out and returned: 6 goes, while 8 also matches and stays.
    EXPECT_EQ(L::Remove(list, [](int v) { return v > 5; }), 6);
    // No match gives the default value, which for integers can't be told from a removed 0.
    EXPECT_EQ(L::Remove(list, [](int v) { return v > 100; }), 0);
    EXPECT_EQ(list, (std::vector<int>{1, 4, 8}));
    L::Add(list, std::vector<int>{9, 10});
    EXPECT_EQ(list, (std::vector<int>{1, 4, 8, 9, 10}));
    // Inserting a vector into itself would read from storage that may move while it grows, so the
    // call is refused before any change.
    EXPECT_THROW(L::Add(list, list), std::invalid_argument);
    EXPECT_EQ(list.size(), 5u);
}

TEST(ListExtensionTest, Conversions) {
    std::queue<int> queue = L::ToQueue(std::vector<int>{1, 2, 3});
    EXPECT_EQ(queue.front(), 1);
    // A standard queue can't be iterated, yet the values must come out without draining it, which
    // the size check confirms.
    EXPECT_EQ(L::ValueList(queue), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.size(), 3u);
    const std::map<std::string, int> dictionary{{"a", 1}, {"b", 2}};
    // The map is ordered by key, so the order of its values is fixed.
    EXPECT_EQ(L::ValueList(dictionary), (std::vector<int>{1, 2}));
    EXPECT_EQ(L::KeyHashset(dictionary).size(), 2u);
}

TEST(QueueExtensionTest, AddRangeMovesEverythingInOrder) {
    std::queue<int> queue = L::ToQueue(std::vector<int>{1, 2});
    std::queue<int> addQueue = L::ToQueue(std::vector<int>{3, 4});
    QueueExtension::AddRange(queue, addQueue);
    EXPECT_EQ(L::ValueList(queue), (std::vector<int>{1, 2, 3, 4}));
    // The source queue is emptied by the call, so its elements are moved over and not duplicated.
    EXPECT_TRUE(addQueue.empty());
    QueueExtension::AddRange(queue, queue);  // must not loop forever
    EXPECT_EQ(queue.size(), 4u);
}

struct Keyed {
    std::string name;
    float key;
};

TEST(IEnumerableExtensionTest, ExtremaKeepTheEarliestOfEqualKeys) {
    // In each table two elements share the winning key, and the one that stands first must win.
    const std::vector<Keyed> minCase{{"first", 2}, {"second", 1}, {"third", 1}};
    const std::vector<Keyed> maxCase{{"first", 3}, {"second", 3}, {"third", 1}};
    auto key = [](const Keyed& k) { return k.key; };
    EXPECT_EQ(IEnumerableExtension::MinBy(minCase, key).name, "second");
    EXPECT_EQ(IEnumerableExtension::MaxBy(maxCase, key).name, "first");
    // An empty sequence returns a default-constructed element and does not throw.
    EXPECT_EQ(IEnumerableExtension::MinBy(std::vector<Keyed>{}, key).name, "");

    const float nan = std::nanf("");
    const std::vector<Keyed> nanCase{{"number", 1}, {"nan", nan}, {"big", 5}};
    // NaN counts as lower than every number, so it wins the minimum and can't win the maximum.
    // Plain float comparisons are false for NaN and would make the result depend on its position.
    EXPECT_EQ(IEnumerableExtension::MinBy(nanCase, key).name, "nan");
    EXPECT_EQ(IEnumerableExtension::MaxBy(nanCase, key).name, "big");

    int calls = 0;
    IEnumerableExtension::MinBy(minCase, [&](const Keyed& k) { return ++calls, k.key; });
    EXPECT_EQ(calls, 3) << "the selector runs once per element";

    // The second amount has the smallest first argument, 2.0, but its second argument lifts it
    // above 3.0, so comparing first arguments alone would pick the wrong one.
    const std::vector<BigNumber> money{BigNumber(5.0), BigNumber(2.0, 1), BigNumber(3.0)};
    EXPECT_EQ(IEnumerableExtension::MinBy(money, [](const BigNumber& b) { return b; }).ToDouble(), 3.0);
}

TEST(IEnumerableExtensionTest, SumsCountsAndMissingSequences) {
    const std::vector<int> values{1, 2, 3, 4};
    // The type of the sum follows what the selector returns, here int and below double, BigNumber
    // and float.
    EXPECT_EQ(IEnumerableExtension::SumBy(values, [](int v) { return v; }), 10);
    EXPECT_DOUBLE_EQ(IEnumerableExtension::SumBy(values, [](int v) { return v * 0.5; }), 5.0);
    const BigNumber total =
        IEnumerableExtension::SumBy(values, [](int v) { return BigNumber(static_cast<double>(v) * 500.0); });
    EXPECT_DOUBLE_EQ(total.ToDouble(), 5000.0);
    // A null pointer stands for a sequence that isn't there; it must sum to zero like an empty
    // one.
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(IEnumerableExtension::SumBy(missing, [](int) { return BigNumber(1.0); }).IsZero());
    EXPECT_EQ(IEnumerableExtension::SumBy(std::vector<int>{}, [](int v) { return static_cast<float>(v); }),
              0.0f);
    EXPECT_EQ(IEnumerableExtension::Count(values), 4);
    EXPECT_EQ(IEnumerableExtension::CountItem(values, [](int v) { return v % 2 == 0; }), 2);
    // The predicate accepts everything, so only the lack of elements can make this false.
    EXPECT_FALSE(IEnumerableExtension::HasItem(std::vector<int>{}, [](int) { return true; }));
}

using ObjectsSortTest = FrameworkTest;

TEST_F(ObjectsSortTest, RowPositionsByAnchor) {
    struct Case {
        SortAnchor mode;
        std::vector<float> expected;
    };
    // Each position is index * 2 less a shift that depends on the anchor: 0 for First, half the
    // row length of 4 for Middle, the whole 4 for Last.
    for (const Case& c : {Case{SortAnchor::First, {0, 2, 4}}, Case{SortAnchor::Middle, {-2, 0, 2}},
                          Case{SortAnchor::Last, {-4, -2, 0}}}) {
        std::vector<float> got;
        // Each case gets a parent of its own, so the children of earlier cases don't lengthen the
        // row.
        auto* parent = platform::GameObject::Create("Row");
        for (int i = 0; i < 3; ++i)
            platform::GameObject::Create("C")->transform()->SetParent(parent->transform());
        // The callback receives the position for each child in order and decides what to do with
        // it; here it only records the number.
        SortExtension::Sort(parent->transform(), c.mode, 2.0f,
                            [&](platform::Transform*, float p) { got.push_back(p); });
        EXPECT_EQ(got, c.expected) << static_cast<int>(c.mode);
    }
}

TEST_F(ObjectsSortTest, SortsOnlyTheChosenAxis) {
    auto* parent = platform::GameObject::Create("Row");
    for (int i = 0; i < 4; ++i) {
        auto* child = platform::GameObject::Create("C")->transform();
        child->SetParent(parent->transform());
        // Non-zero x and z values would show up any write to an axis that was not chosen.
        child->SetLocalPosition({7.0f, 0.0f, 9.0f});
    }
    auto* sort = parent->AddComponent<ObjectsSort>();
    sort->sortByY = true;
    sort->sortMode = SortAnchor::Middle;
    sort->distanceBetweenY = 1.0f;
    sort->distanceBetweenX = 5.0f;  // not switched on
    sort->Sort();
    // Four children at distance 1 span 3, so the middle anchor starts them at -1.5.
    const std::vector<float> ys{-1.5f, -0.5f, 0.5f, 1.5f};
    for (int i = 0; i < 4; ++i) {
        const auto p = parent->transform()->GetChild(i)->localPosition();
        EXPECT_FLOAT_EQ(p.y, ys[static_cast<size_t>(i)]);
        EXPECT_FLOAT_EQ(p.x, 7.0f);
        EXPECT_FLOAT_EQ(p.z, 9.0f);
    }
}

}  // namespace
}  // namespace ZOVExtension::testing
