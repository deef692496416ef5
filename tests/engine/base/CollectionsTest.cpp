/*
 * Checks the containers, the sort and the random numbers that other code leans on for a repeatable
 * order. The map tests mix the ways of adding, removing and copying, then compare keys and values
 * in order. The sort tests cover ties and a comparison that contradicts itself, and the last test
 * pins the generator so that its output is known.
 */
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "engine/base/StableSort.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(OrderedMap, KeepsTheOrderOfFirstAddition)
{
    OrderedMap<std::string, int> map = {{"c", 1}, {"a", 2}, {"b", 3}};
    EXPECT_FALSE(map.Add("c", 9));
    map.Set("a", 4);
    // Removal gives up the key's place: c comes back behind b, while a, merely set anew, stays
    // first.
    map.Remove("c");
    map["c"] = 5;

    EXPECT_THAT(map.Keys(), ElementsAre("a", "b", "c"));
    map.RemoveIf([](const std::string&, int value) { return value == 3; });
    EXPECT_THAT(map.Values(), ElementsAre(4, 5));
}

TEST(OrderedMap, ACopyOutlivesItsSource)
{
    OrderedMap<std::string, int> copy;
    {
        const OrderedMap<std::string, int> source = {{"key", 1}};
        // An index still referring to the source's own keys would dangle once the block ends.
        copy = source;
    }
    EXPECT_EQ(copy.ValueOr("key"), 1);
    EXPECT_EQ(copy.Find("other"), nullptr);
}

// Each way in keeps the key itself, not the caller's text it came in, through the index's growth.
TEST(OrderedMap, KeysOutliveTheTextsTheyCameIn)
{
    OrderedMap<std::string, int> map;
    const auto addOnce = [&](int way, const std::string& key, int value) {
        std::string text = key;
        if (way == 0)
            map[text] = value;
        else if (way == 1)
            map.Add(text, value);
        else
            map.Set(text, value);
        // Overwrites the caller's text in place, so an index that had kept a view of it would now
        // see only '#'.
        text.assign(text.size(), '#');
    };
    for (int number = 0; number < 300; ++number)
        addOnce(number % 3, "a key long enough for the heap " + std::to_string(number), number);

    ASSERT_EQ(map.size(), 300u);
    for (int number = 0; number < 300; ++number)
        EXPECT_EQ(map.ValueOr("a key long enough for the heap " + std::to_string(number), -1), number) << number;
    // The stem's 31 characters and a three-figure number make 34, the length of the overwritten
    // texts of keys 100 to 299.
    EXPECT_FALSE(map.Contains(std::string(34, '#')));
}

TEST(StableSort, KeepsEqualItemsInOrder)
{
    std::vector<int> items = {21, 12, 23, 14, 5};
    std::vector<int> sameItems = items;
    // Compares tens alone: 12 and 14 tie, as do 21 and 23, and must stay in the order they came.
    StableSort(items, [](int left, int right) { return left / 10 - right / 10; });
    StableSortBy(sameItems, [](int item) { return item / 10; });

    EXPECT_THAT(items, ElementsAre(5, 12, 14, 21, 23));
    EXPECT_EQ(sameItems, items);
}

TEST(StableSort, LosesNothingToAComparisonThatIsNoOrder)
{
    std::vector<int> original(100);
    std::iota(original.begin(), original.end(), 0);
    std::vector<int> items = original;
    // std::sort may run out of bounds on such a comparison; here any order will do, as long as no
    // item is lost or doubled.
    StableSort(items, [](int, int) { return Random::Range(-1, 2); });

    EXPECT_THAT(items, testing::UnorderedElementsAreArray(original));
}

TEST(Random, APinnedSeedOverridesTheGamesOwn)
{
    Random::PinSeed(5489);
    // Must change nothing: 5489 is the default seed of std::mt19937, and the output below belongs
    // to it.
    Random::SetSeed(1);
    EXPECT_EQ(Random::Bits(), 3499211612U) << "the first output of MT19937";

    std::set<int> drawn;
    for (int draw = 0; draw < 100; ++draw)
        drawn.insert(Random::Range(-1, 2));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    // The upper bound is left out of a range, yet an empty range gives its lower bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
}

} // namespace
} // namespace Engine
