// The suspicion meter and the clock face share the view's top-right corner without overlapping.
#include <gtest/gtest.h>

#include "Game/Logic/LevelTimer/LevelTimer.h"
#include "Game/Logic/SuspicionBar/SuspicionBar.h"
#include "SceneParts.h"

namespace {

using namespace Engine;
using namespace QuilloTest::LevelXml;
using QuilloTest::Scene;

// Placed at the origin, away from the corner, so only the component can bring it where the test
// expects it.
std::string MeterXml() {
    return ObjectXml("SuspicionUI", {TransformXml(0, 0, 1000, 192, 48), SpriteXml("p1_0"),
                                     ComponentXml("SuspicionBar", {})});
}

std::string ClockXml() {
    return ObjectXml("Clock", {TransformXml(0, 0, 1000, 96, 96), SpriteXml("Time_00"), ComponentXml("LevelTimer", {})});
}

// The zoom scales window pixels to world units: a 1280 pixel wide window at zoom 2.5 reaches 640 *
// 2.5 = 1600 units to each side of the camera.
struct CornerCase {
    bool clock;
    float zoom;
};

class MeterCorner : public ::testing::TestWithParam<CornerCase> {};

TEST_P(MeterCorner, SitsRightAlignedBelowTheClockOrInTheCornerWithoutOne) {
    const CornerCase c = GetParam();
    std::vector<std::string> objects = {MeterXml()};
    if (c.clock) objects.push_back(ClockXml());
    Scene scene(LevelText(objects));
    // Set before the step, because the layout has to be computed with this zoom.
    SetZoom(c.zoom);
    scene.Step();
    int width = 0, height = 0;
    WindowSize(width, height);
    // The halving is done on whole pixels, so an odd width of 1281 gives 640 and not 640.5.
    const float right = CameraCentre().x + static_cast<float>(width / 2) * c.zoom;
    const float top = CameraCentre().y + static_cast<float>(height / 2) * c.zoom;
    const Transform* bar = scene.Get<Transform>("SuspicionUI");
    EXPECT_FLOAT_EQ(bar->translation.x + bar->scale.x / 2, right);
    const float barTop = bar->translation.y + bar->scale.y / 2;
    if (!c.clock) {
        EXPECT_FLOAT_EQ(barTop, top);
        return;
    }
    const Transform* clock = scene.Get<Transform>("Clock");
    const float clockBottom = clock->translation.y - clock->scale.y / 2;
    EXPECT_FLOAT_EQ(clock->translation.y + clock->scale.y / 2, top);
    // The meter hangs directly from the clock's lower edge. The small tolerance absorbs rounding,
    // as the two edges come from separate sums.
    EXPECT_NEAR(barTop, clockBottom, 0.01f);
    EXPECT_LE(barTop, clockBottom + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Hud, MeterCorner,
                         ::testing::Values(CornerCase{true, 1.0f}, CornerCase{true, 2.5f}, CornerCase{false, 1.0f}));

}  // namespace
