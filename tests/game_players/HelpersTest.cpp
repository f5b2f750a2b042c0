// The walk helpers and path files the guards, workers and players share.
#include <gtest/gtest.h>

#include <cmath>

#include "Game/Shared/GameMath.h"
#include "Game/Shared/PathFile.h"
#include "TestSupport.h"

namespace {

using namespace Engine;

// Calls the vector helpers with literal inputs and compares the results, using tables where the
// boundaries matter. The path tests first write a file into a DataSandbox, then read it through
// the name builders and ReadPathFile together. No state passes between cases: each path case gets
// its own sandbox and its own point list.
TEST(Unit, ZeroStaysZeroOthersGetLengthOne) {
    const Vec2 zero = Unit(Vec2());
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
    const Vec3 zero3 = Unit(Vec3());
    EXPECT_FALSE(std::isnan(zero3.x) || std::isnan(zero3.y) || std::isnan(zero3.z));
    EXPECT_EQ(zero3.x, 0.0f);
    // A 3-4-5 triangle: the length is 5, so the parts become 3/5 and -4/5 with their signs kept.
    const Vec2 v = Unit(Vec2(3, -4));
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, -0.8f);
    // A walker standing on its target: the force stays zero, never NaN.
    const Vec2 force = Unit(Vec2(120, 40) - Vec2(120, 40)) * 1500.0f;
    EXPECT_EQ(force.x, 0.0f);
    EXPECT_EQ(force.y, 0.0f);
}

struct ReachCase {
    Vec2 a, b;
    bool reached;
};

// The limit is strict and per axis. A gap of 19.9 on both axes counts as reached although the
// straight distance is about 28, while exactly 20 on one axis does not.
TEST(ReachedPoint, LessThanTwentyOnBothAxes) {
    const ReachCase cases[] = {{{0, 0}, {19.9f, -19.9f}, true},
                               {{0, 0}, {20, 0}, false},
                               {{0, 0}, {0, -20}, false},
                               {{100, 100}, {85, 110}, true},
                               {{0, 0}, {5, 25}, false}};
    for (const auto& c : cases) EXPECT_EQ(ReachedPoint(c.a, c.b), c.reached) << c.b.x << "," << c.b.y;
}

// Ties go to the vertical: (1, 1) gives 0 and (-1, -1) gives 1. A zero vector gives 0, even with a
// negative zero in y.
TEST(DirectionIndex, HorizontalOnlyWhenXDominates) {
    const std::pair<Vec2, int> cases[] = {{{0, 1}, 0},   {{0, -1}, 1},  {{-2, 1}, 2},  {{2, -1}, 3},
                                          {{0, 0}, 0},   {{1, 1}, 0},   {{-1, -1}, 1}, {{0.0f, -0.0f}, 0}};
    for (const auto& [v, index] : cases) EXPECT_EQ(DirectionIndex(v), index) << v.x << "," << v.y;
}

struct PathCase {
    const char* text;
    std::vector<Vec2> points;
};

TEST(PathFile, ReadsPairsUntilANumberFails) {
    const PathCase cases[] = {
        {"10 20\n30 -40\n", {{10, 20}, {30, -40}}},
        {"1 2 3", {{1, 2}}},            // an odd last number is dropped
        {"1 2 x 4 5 6", {{1, 2}}},      // reading stops at the first non-number
        {"  7.5\t-8.25 ", {{7.5f, -8.25f}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        QuilloTest::DataSandbox sandbox;
        sandbox.Write("PatrolPath/Walk.txt", c.text);
        std::vector<Vec2> points{{99, 99}};  // the reader appends
        ASSERT_TRUE(ReadPathFile(PatrolPathFile("Walk"), points)) << c.text;
        // One more than the table lists, for the point already in the vector; the comparison below
        // skips it with i + 1.
        ASSERT_EQ(points.size(), c.points.size() + 1) << c.text;
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_FLOAT_EQ(points[i + 1].x, c.points[i].x) << c.text;
            EXPECT_FLOAT_EQ(points[i + 1].y, c.points[i].y) << c.text;
        }
    }
}

TEST(PathFile, MissingOrEscapingFilesLeaveTheListAlone) {
    QuilloTest::DataSandbox sandbox;
    sandbox.Write("Secret.txt", "1 2");
    std::vector<Vec2> points{{5, 5}};
    EXPECT_FALSE(ReadPathFile(PatrolPathFile("NoSuchPath"), points));
    // From the PatrolPath folder this name would land on the Secret.txt written above, so the
    // false cannot be put down to an absent file.
    EXPECT_FALSE(ReadPathFile(PatrolPathFile("../Secret"), points));
    EXPECT_FALSE(ReadPathFile(FirePathFile(""), points));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(FirePathFile("PutOutFireOne"), "../Data/PutFirePath/PutOutFireOne.txt");
}

}  // namespace
