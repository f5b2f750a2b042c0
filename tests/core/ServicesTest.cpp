/*
 * Exercises the engine's small services: frame timing, error reporting, random numbers, vector and
 * matrix arithmetic, and file and text helpers. The timing tests share a fixture that swaps the
 * tick source for a counter they advance by hand, so their results do not depend on real time. The
 * remaining tests stand alone, and those that read files build them in a sandbox first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Core/Log.h"
#include "Core/Math.h"
#include "Core/Utility.h"
#include "TestSupport.h"
#include "Time/FrameClock.h"
#include "Time/Random.h"

using namespace Engine;

namespace {

int64_t gFakeTicks = 0;
int64_t FakeTicks() { return gFakeTicks; }

struct FrameClock : ::testing::Test {
    void SetUp() override {
        SetTickSource(FakeTicks);
        gFakeTicks = 0;
        gFrameStartTicks = 0;
        ResetFrameStatistics();
    }
    void TearDown() override { SetTickSource(nullptr); }
    // The counter moves before the update, so UpdateFrameTime sees a frame of exactly this many
    // ticks.
    void Frame(int64_t ticks) {
        gFakeTicks += ticks;
        UpdateFrameTime();
    }
};

TEST_F(FrameClock, FpsIsSetOnTheSixtyFirstFrame) {
    // Ten million ticks make a second. Integer division gives 166666, slightly short of a
    // sixtieth, hence the tolerances: 61 frames add up to 1.0166626 s against 1.0166667 s.
    const int64_t sixtieth = 10000000 / 60;
    for (int i = 0; i < 60; ++i) Frame(sixtieth);
    EXPECT_EQ(gFps, 0);
    Frame(sixtieth);
    EXPECT_EQ(gFps, 60);
    EXPECT_EQ(gFrameCount, 61);
    EXPECT_NEAR(gFrameTime, 1.0 / 60.0, 1e-6);
    EXPECT_NEAR(gElapsedTime, 61.0 / 60.0, 1e-4);
}

TEST_F(FrameClock, ZeroLengthFramesDoNotDivideByZero) {
    // 200 frames go well past the 61st, where the rate is first set, so that calculation also
    // meets a total time of zero.
    for (int i = 0; i < 200; ++i) Frame(0);
    EXPECT_EQ(gFrameTime, 0.0);
    EXPECT_GE(gFps, 0);
    Frame(10000000 / 30);
    EXPECT_TRUE(std::isfinite(gFrameTime));
}

TEST(Log, CheckResultReportsOnlyFailures) {
    QuilloTest::CaptureStdout out;
    EXPECT_TRUE(CheckResult(true, "CORE::LOAD"));
    EXPECT_EQ(out.Text(), "");
    EXPECT_FALSE(CheckResult(false, "CORE::LOAD"));
    EXPECT_EQ(out.Text(), "ERROR::CORE::LOAD\n");
    EXPECT_FALSE(CheckPointer(nullptr, "LEVEL::FREE"));
    EXPECT_NE(out.Text().find("ERROR::LEVEL::FREE\n"), std::string::npos);
}

TEST(Random, PercentStaysInItsHundredSteps) {
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 5000; ++i) {
        float v = RandomPercent();
        ASSERT_GE(v, 0.01f);
        ASSERT_LE(v, 1.0f);
        float steps = v * 100.0f;
        ASSERT_NEAR(steps, std::round(steps), 1e-3);
        // The low band covers the steps 0.01 to 0.04 and the high band 0.96 to 1.0; with even
        // draws, 5000 tries practically cannot miss either.
        sawLow |= v < 0.05f;
        sawHigh |= v > 0.95f;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST(Utility, SquaredDistanceIgnoresDepth) {
    GameObject a("a"), b("b");
    a.AddComponent<Transform>()->translation = Vec3(0, 0, 5);
    b.AddComponent<Transform>()->translation = Vec3(3, 4, -2);
    // 3 * 3 + 4 * 4 = 25; counting the depth difference of 7 would give 74.
    EXPECT_FLOAT_EQ(SquaredDistance(&a, &b), 25.0f);
    GameObject bare("c");
    // Without a Transform on both objects the result is 0, the same as for objects in one place.
    EXPECT_FLOAT_EQ(SquaredDistance(&a, &bare), 0.0f);
}

TEST(Utility, ListDirectorySortsAndAppends) {
    QuilloTest::DataSandbox sandbox;
    sandbox.Write("Dir/b.xml", "x");
    sandbox.Write("Dir/a.xml", "x");
    std::filesystem::create_directories(sandbox.DataPath("Dir/sub"));
    // "kept" sorts after "a.xml", so its place at the front proves that only the new names are
    // sorted.
    std::vector<std::string> names = {"kept"};
    ASSERT_TRUE(ListDirectory("../Data/Dir", names));
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "a.xml", "b.xml", "sub"}));
    std::vector<std::string> none;
    EXPECT_FALSE(ListDirectory("../Data/Missing", none));
    EXPECT_TRUE(none.empty());
}

TEST(Utility, MakeCStringCopies) {
    char* copy = MakeCString("LEVEL_MENU");
    EXPECT_STREQ(copy, "LEVEL_MENU");
    // The caller owns the copy and must release it with delete[].
    delete[] copy;
}

TEST(Math, Operators) {
    Vec3 v = Vec3(1, 2, 3) + Vec2(10, 20);
    EXPECT_EQ(v, Vec3(11, 22, 3));
    Vec2 n(3, 4);
    // Normalize scales in place and returns the former length; a zero vector stays as it is and
    // returns 0.
    EXPECT_FLOAT_EQ(n.Normalize(), 5.0f);
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    Vec2 zero;
    EXPECT_FLOAT_EQ(zero.Normalize(), 0.0f);
    EXPECT_EQ(zero, Vec2(0, 0));
    EXPECT_EQ(Vec3(1, 2, 3) + 1.0f, Vec3(2, 3, 4));
    EXPECT_EQ(Vec3(2, 4, 6) / 2.0f, Vec3(1, 2, 3));

    Mat3 t = Mat3::Translation(5, 7);
    // The other order would give (12, 24), since (1 + 5) * 2 = 12 and (1 + 7) * 3 = 24.
    t *= Mat3::Scale(2, 3);
    // (1, 1) maps to (7, 10): the scale applies first.
    EXPECT_FLOAT_EQ(t(0, 0) * 1 + t(0, 1) * 1 + t(0, 2), 7.0f);
    EXPECT_FLOAT_EQ(t(1, 0) * 1 + t(1, 1) * 1 + t(1, 2), 10.0f);
}

TEST(Took, MinutesAndSeconds) {
    EXPECT_EQ(FormatTook(0), "0 minutes 0 seconds.");
    EXPECT_EQ(FormatTook(125), "2 minutes 5 seconds.");
}

TEST(TextLines, CarriageReturnsBeforeLineFeedsAreDropped) {
    QuilloTest::DataSandbox sandbox;
    // The empty line is kept, and the last line counts although no line feed ends it.
    sandbox.Write("t.txt", "one\r\ntwo\n\nthree");
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines("../Data/t.txt", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "three"}));
    EXPECT_FALSE(ReadTextLines("../Data/none.txt", lines));
}

}  // namespace
