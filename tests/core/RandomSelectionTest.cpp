/*
 * Tests the seeded random source and the selections built on it: weighted draws, uniform draws and
 * a shuffle. Where the exact choice matters, FixedDraw replaces the source, records the range it
 * was asked for and returns a chosen number. Where the shared source is used, the test seeds it
 * first and checks bounds, frequencies or the set of results. Weighted draws run from 1 to the
 * total weight, while uniform draws are indices from 0.
 */
#include "core/CommonExtension.h"
#include "core/Extension.h"
#include "core/ListWeightDrop.h"
#include "core/Random.h"
#include "core/SecureInt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using Idle::Random;
using Idle::Game::IWeightDrop;
using Idle::Game::ListWeightDrop;

namespace {

// The weight can change after construction, which lets the tests tell a list that stores weights
// from a function that reads them on each call.
class Drop final : public IWeightDrop {
public:
    explicit Drop(int weight) : _weight(weight) {}
    [[nodiscard]] int Weight() const override { return _weight; }
    void SetWeight(int weight) override { _weight = weight; }

private:
    int _weight;
};

// A draw that records its range and answers with a chosen number.
struct FixedDraw {
    int answer;
    // Pointers let the const call operator, and also a copy of this object, write the range into
    // the test's own variables.
    int* lo;
    int* hi;
    int operator()(int l, int h) const {
        *lo = l;
        *hi = h;
        return answer;
    }
};

} // namespace

TEST(Random, RangeStaysWithinItsBoundsAndCoversThem) {
    Random::Seed(11);
    std::set<int> seen;
    for (int i = 0; i < 10'000; ++i) {
        const int r = Random::Range(-3, 4);
        ASSERT_GE(r, -3);
        ASSERT_LT(r, 4);
        seen.insert(r);
    }
    // The upper bound is excluded, so -3 to 3 makes seven values.
    EXPECT_EQ(seen.size(), 7u);
    // Equal bounds leave no number in a half-open range, yet the call returns the bound instead of
    // failing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_THROW(Random::Range(5, 4), std::invalid_argument);
    // The width of this range is 2^32 - 1, which does not fit in an int.
    const int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, SeedMakesDrawsRepeatable) {
    auto draws = [] {
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) out.push_back(Random::Range(0, 1000));
        return out;
    };
    Random::Seed(42);
    const std::vector<int> first = draws();
    Random::Seed(42);
    EXPECT_EQ(draws(), first);
    Random::Seed(43);
    // Two seeds could give equal lists by chance, but with twenty draws from a thousand values
    // that is negligible.
    EXPECT_NE(draws(), first);
}

TEST(Random, MaskedWritesLeaveTheSeededDrawsAlone) {
    Random::Seed(42);
    const int first = Random::Range(0, 1000);
    const int second = Random::Range(0, 1000);
    Random::Seed(42);
    // Replays the sequence up to its first draw, then writes masks before the second. If masks
    // came from the same sequence, the second draw would be shifted by ten writes.
    EXPECT_EQ(Random::Range(0, 1000), first);
    SecureInt masked;
    for (int i = 0; i < 10; ++i) masked = i; // each write draws a fresh mask
    EXPECT_EQ(static_cast<int>(masked), 9);
    EXPECT_EQ(Random::Range(0, 1000), second);
}

TEST(ListWeightDrop, CumulativeWeightsDecideEachDraw) {
    Drop a(3), b(0), c(1);
    ListWeightDrop<const Drop*> list;
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    std::vector<int> cumulative;
    for (const auto& entry : list.Entries()) cumulative.push_back(entry.Weight);
    // Each entry stores the running total, not its own weight. Draws 1 to 3 fall to a and 4 falls
    // to c; b adds nothing to the total, so no draw reaches it.
    EXPECT_EQ(cumulative, (std::vector<int>{3, 3, 4}));

    int lo = 0, hi = 0;
    const std::map<int, const Drop*> expected{{1, &a}, {2, &a}, {3, &a}, {4, &c}};
    for (const auto& [r, drop] : expected) {
        EXPECT_EQ(list.GetRandom(FixedDraw{r, &lo, &hi}), drop) << r;
        EXPECT_EQ(lo, 1);
        // The upper bound is excluded, so the total of 4 is passed as 5.
        EXPECT_EQ(hi, 5);
    }
    // The weight was read when the item was added.
    b.SetWeight(100);
    // Had b been read again, the last total would be 3 + 100 + 1 = 104.
    EXPECT_EQ(list.Entries().back().Weight, 4);
}

TEST(ListWeightDrop, SharedSourceNeverReturnsWeightZero) {
    Random::Seed(5);
    Drop a(3), b(0), c(1);
    ListWeightDrop<const Drop*> list;
    for (const Drop* drop : {&a, &b, &c}) list.Add(drop);
    std::map<const Drop*, int> counts;
    for (int i = 0; i < 8000; ++i) ++counts[list.GetRandom()];
    // count does not insert a missing key, so this really checks that b was never drawn.
    EXPECT_EQ(counts.count(&b), 0u);
    // The expected share is 3 / 4. Over 8000 draws the standard deviation is about 0.005, so the
    // tolerance spans roughly six of them.
    EXPECT_NEAR(counts[&a] / 8000.0, 0.75, 0.03);

    ListWeightDrop<const Drop*> single;
    Drop only(5);
    single.Add(&only);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(single.GetRandom(), &only);
}

TEST(ListWeightDrop, EmptyAndWeightlessListsFail) {
    ListWeightDrop<Drop> list;
    EXPECT_THROW((void)list.GetRandom(), std::out_of_range);
    // One item with weight zero makes the list non-empty but its total zero, which fails with a
    // different exception type than the empty list.
    list.Add(Drop(0));
    try {
        (void)list.GetRandom();
        // ADD_FAILURE records the failure and goes on, so the checks of Clear below still run.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "IList could not return value");
    }
    list.Clear();
    EXPECT_TRUE(list.Entries().empty());
}

TEST(WeightedGetRandom, DrawsOverTheRunningTotal) {
    Drop first(2), second(2);
    std::vector<Drop*> list{&first, &second};
    int lo = 0, hi = 0;
    for (int r = 1; r <= 4; ++r) {
        Drop* drawn = Idle::Game::Extension::GetRandom(list, FixedDraw{r, &lo, &hi});
        // The running totals are 2 and 4, so draws 1 and 2 give the first item, 3 and 4 the
        // second.
        EXPECT_EQ(drawn, r <= 2 ? &first : &second) << r;
        EXPECT_EQ(lo, 1);
        EXPECT_EQ(hi, 5);
    }
    // Nothing is kept between calls: a changed weight counts at once.
    first.SetWeight(0);
    // With weights 0 and 2 the draw of 1 passes over the first item, and the total of 2 gives an
    // upper bound of 3.
    EXPECT_EQ(Idle::Game::Extension::GetRandom(list, FixedDraw{1, &lo, &hi}), &second);
    EXPECT_EQ(hi, 3);
}

TEST(WeightedGetRandom, Errors) {
    std::vector<Drop> empty;
    std::vector<Drop>* absent = nullptr;
    try {
        (void)Idle::Game::Extension::GetRandom(absent);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "IList is null or empty");
    }
    // An empty list is an invalid argument here, whereas ListWeightDrop reports it as out of
    // range.
    EXPECT_THROW((void)Idle::Game::Extension::GetRandom(empty), std::invalid_argument);
    std::vector<Drop> weightless{Drop(0), Drop(0)};
    try {
        (void)Idle::Game::Extension::GetRandom(weightless);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "IList could not return value");
    }
}

TEST(CommonGetRandom, AnyItemEquallyLikely) {
    std::vector<std::string> list{"a", "b", "c"};
    int lo = 0, hi = 0;
    // The draw is a zero-based index here, so 2 picks the third item and the excluded upper bound
    // is the size.
    EXPECT_EQ(VeskoLibrary::Common::Extension::GetRandom(list, FixedDraw{2, &lo, &hi}), "c");
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 3);
    Random::Seed(9);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(VeskoLibrary::Common::Extension::GetRandom(list));
    EXPECT_EQ(seen.size(), 3u);
    std::vector<int> empty;
    EXPECT_THROW((void)VeskoLibrary::Common::Extension::GetRandom(empty), std::invalid_argument);
    std::vector<int>* absent = nullptr;
    EXPECT_THROW((void)VeskoLibrary::Common::Extension::GetRandom(absent), std::invalid_argument);
}

TEST(Shuffle, GivesOnlyCyclicOrders) {
    Random::Seed(13);
    std::set<std::vector<int>> pairs;
    std::set<std::vector<int>> triples;
    for (int i = 0; i < 500; ++i) {
        // Each round starts from the sorted order. Shuffling the previous result again would
        // combine cycles, and two swaps of a pair would restore 1, 2.
        std::vector<int> two{1, 2};
        VeskoLibrary::Common::Extension::Shuffle(two);
        pairs.insert(two);
        std::vector<int> three{1, 2, 3};
        VeskoLibrary::Common::Extension::Shuffle(three);
        triples.insert(three);
    }
    EXPECT_EQ(pairs, (std::set<std::vector<int>>{{2, 1}}));
    // Of the six orders of three items, only these two move every item from its place.
    EXPECT_EQ(triples, (std::set<std::vector<int>>{{2, 3, 1}, {3, 1, 2}}));

    std::vector<int> none;
    std::vector<int> one{7};
    VeskoLibrary::Common::Extension::Shuffle(none);
    VeskoLibrary::Common::Extension::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});
}
