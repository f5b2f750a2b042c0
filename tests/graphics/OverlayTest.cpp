/*
 * Checks the text and placement of the debug overlay's lines and the arithmetic behind the system
 * shares. Timing marks give SystemTime its milliseconds, ComputeSystemShares turns them into
 * percentages, and FormatSystemShare prints one by index. Marks and shares are global, so the
 * tests that depend on them register the keys first.
 */
#include <gtest/gtest.h>

#include "Debug/DebugOverlay.h"
#include "Debug/Timing.h"
#include "Time/FrameClock.h"

namespace {

using namespace Engine;

// Shares print with two significant digits, which is why 33.333 shortens to 33% and 100 switches
// to exponent form.
TEST(Overlay, ShareTexts) {
    RegisterTimingKeys();
    struct Case {
        double share;
        const char* text;
    } cases[] = {{45, "45%"}, {4.5, "4.5%"}, {0.12, "0.12%"}, {100, "1e+02%"}, {33.333, "33%"}, {0, "0%"}};
    for (const Case& c : cases) {
        gSystemShares[1] = c.share;
        EXPECT_EQ(FormatSystemShare(1), c.text);
    }
    EXPECT_EQ(FormatSystemShare(3), "Failure to retrieve time");
    EXPECT_EQ(FormatSystemShare(-1), "Failure to retrieve time");
}

// Marks count 10,000 ticks per millisecond. Graphics takes 3 ms and physics 1 ms, and the negative
// logic time is raised to 0, so the total is 4 and the shares are 75, 25 and 0.
TEST(Overlay, SharesFromTimingMarks) {
    RegisterTimingKeys();
    gTimingMarks["GraphicStart"] = 1000;
    gTimingMarks["GraphicEnd"] = 1000 + 30000;  // 3 ms
    gTimingMarks["PhysicStart"] = 500;
    gTimingMarks["PhysicEnd"] = 500 + 10000;    // 1 ms
    gTimingMarks["LogicStart"] = 9000;
    gTimingMarks["LogicEnd"] = 8000;            // negative: 0
    EXPECT_DOUBLE_EQ(SystemTime("Graphic"), 3.0);
    EXPECT_DOUBLE_EQ(SystemTime("Logic"), 0.0);
    EXPECT_DOUBLE_EQ(SystemTime("Particle"), 0.0);
    ComputeSystemShares();
    EXPECT_EQ(FormatSystemShare(0), "75%");
    EXPECT_EQ(FormatSystemShare(1), "25%");
    EXPECT_EQ(FormatSystemShare(2), "0%");
    TimingMark("ParticleStart");
    // Neither asking for the time nor setting a mark may add an unregistered key to the map.
    EXPECT_EQ(gTimingMarks.count("ParticleStart"), 0u);
    RegisterTimingKeys();
    // Registering again has reset the marks, so every time is 0 and the share is 0 / 0, which
    // prints as nan.
    ComputeSystemShares();
    EXPECT_NE(FormatSystemShare(0).find("nan"), std::string::npos);
}

TEST(Overlay, LinesFollowZoomAndCamera) {
    RegisterTimingKeys();
    // The x offset is a tenth of the full width, while y uses the integer half-height, 721 / 2 =
    // 360. At zoom 2 the first line lies at x 100 + 256.2 and y 50 + 720 - 80 = 690.
    for (float zoom : {1.0f, 2.0f}) {
        std::vector<OverlayLine> lines = DebugOverlayLines(100, 50, zoom, 1281, 721);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0].text, "Tollmere Engine V 1.3.3.7");
        EXPECT_FLOAT_EQ(lines[0].x, 100 + 128.1f * zoom);
        EXPECT_FLOAT_EQ(lines[0].y, 50 + 360 * zoom - 40 * zoom);
        EXPECT_FLOAT_EQ(lines[0].r, 1);
        EXPECT_FLOAT_EQ(lines[0].scale, zoom);
        EXPECT_EQ(lines[1].text.rfind("Graphics system: ", 0), 0u);
        EXPECT_EQ(lines[2].text.rfind("Physics system: ", 0), 0u);
        EXPECT_EQ(lines[3].text.rfind("Logic system: ", 0), 0u);
        EXPECT_FLOAT_EQ(lines[1].y, 50 + 360 * zoom - 56 * zoom);
        EXPECT_FLOAT_EQ(lines[2].y, 50 + 360 * zoom - 80 * zoom);
        EXPECT_FLOAT_EQ(lines[3].y, 50 + 360 * zoom - 100 * zoom);
        EXPECT_FLOAT_EQ(lines[3].r, 0.7f);
    }
}

TEST(Overlay, FpsAndMouseLines) {
    OverlayLine fps = FpsLine(10, 20, 2, 59);
    EXPECT_EQ(fps.text, "FPS: 59");
    EXPECT_FLOAT_EQ(fps.x, 10 - 1240);
    EXPECT_FLOAT_EQ(fps.y, 20 + 680);
    OverlayLine mouse = MousePositionLine(12.5f, -30);
    EXPECT_EQ(mouse.text, "Mouse Pos: (12.5,-30)");
    EXPECT_FLOAT_EQ(mouse.x, 12.5f);
    EXPECT_FLOAT_EQ(mouse.scale, 1);
    // Coordinates print with six significant digits, so a large one turns to exponent form.
    EXPECT_EQ(MousePositionLine(1234567, 0.5f).text, "Mouse Pos: (1.23457e+06,0.5)");
}

}  // namespace
