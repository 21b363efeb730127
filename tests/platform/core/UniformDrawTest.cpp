/*
 * Checks that UniformDraw yields integers from 0 up to, but not including, a bound, and that its
 * seed alone fixes the sequence.
 */
#include "platform/core/UniformDraw.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(UniformDraw, StaysInRangeAndReachesBothEnds) {
    UniformDraw draw(7);
    std::set<qint64> seen;
    // With 2000 draws over ten values, missing one is practically impossible, and the fixed seed
    // makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
        const qint64 v = draw.next(10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST(UniformDraw, EmptyRangeGivesZero) {
    UniformDraw draw(1);
    for (qint64 n : {0, -1, -900}) EXPECT_EQ(draw.next(n), 0) << n;
    EXPECT_EQ(draw.next(1), 0);
}

TEST(UniformDraw, SameSeedSameDraws) {
    auto draws = [](quint64 seed) {
        UniformDraw draw(seed);
        std::vector<qint64> v;
        for (int i = 0; i < 20; ++i) v.push_back(draw.next(900));
        return v;
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
    UniformDraw again(99);
    const qint64 first = again.next(900);
    // Reseeding must restart the sequence, not continue it.
    again.seed(99);
    EXPECT_EQ(again.next(900), first);
}

}  // namespace
