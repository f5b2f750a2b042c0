/*
 * Checks the mapping from a raw joystick reading to the layout the game expects, the display names
 * of virtual keys, and the fake backend's event queue and window state. The joystick tests mostly
 * begin with an 11-button Linux pad, change a raw value or two and look at the mapped state. In
 * that state U and R are the right stick, whichever raw axes supplied them. The backend tests
 * install the fake first and then go through the same free functions the engine calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Platform.h"
#include "Platform/VirtualKeys.h"

using namespace Engine;
using namespace Engine::Platform;

namespace {

// An Xbox-style pad as SFML reports it on Linux (xpad): 11 buttons, triggers on Z and R.
RawJoystick LinuxPad() {
    RawJoystick raw;
    raw.connected = true;
    raw.buttonCount = 11;
    for (int a : {AxisX, AxisY, AxisZ, AxisR, AxisU, AxisV, AxisPovX, AxisPovY}) raw.hasAxis[a] = true;
    // Raw axes run from -100 to 100 and a released trigger rests at -100, so zero would mean half
    // pressed.
    raw.axes[AxisZ] = -100.0f;
    raw.axes[AxisR] = -100.0f;  // resting right trigger
    return raw;
}

}  // namespace

TEST(JoystickMapping, RestingTriggersDoNotMoveTheRightStick) {
    JoystickState s = MapJoystick(LinuxPad());
    EXPECT_TRUE(s.connected);
    // Raw R is -100 here. Copied straight across it would read as the right stick pushed fully
    // along its vertical axis.
    EXPECT_EQ(s.axes[AxisR], 0.0f);
    EXPECT_EQ(s.axes[AxisU], 0.0f);
}

TEST(JoystickMapping, AxesTable) {
    struct Case {
        const char* name;
        int rawAxis;
        float rawValue;
        int mappedAxis;
        float mappedValue;
    };
    // Raw V lands on mapped R, and the vertical hat changes sign: raw -100 (up) becomes 100.
    const Case cases[] = {
        {"left x", AxisX, -100, AxisX, -100},
        {"left y", AxisY, 80, AxisY, 80},
        {"right x on U", AxisU, 90, AxisU, 90},
        {"right y on V becomes R", AxisV, -100, AxisR, -100},
        {"hat up is inverted", AxisPovY, -100, AxisPovY, 100},
        {"hat down is inverted", AxisPovY, 100, AxisPovY, -100},
        {"hat right", AxisPovX, 100, AxisPovX, 100},
    };
    for (const auto& c : cases) {
        // A new pad for each row keeps one row's value from leaking into the next.
        RawJoystick raw = LinuxPad();
        raw.axes[c.rawAxis] = c.rawValue;
        JoystickState s = MapJoystick(raw);
        EXPECT_FLOAT_EQ(s.axes[c.mappedAxis], c.mappedValue) << c.name;
    }
}

TEST(JoystickMapping, HatDiagonalsComeAtWindowsRange) {
    RawJoystick raw = LinuxPad();
    raw.axes[AxisPovX] = 100;
    raw.axes[AxisPovY] = -100;  // up-right on Linux
    JoystickState s = MapJoystick(raw);
    // A diagonal is scaled back to length 100, so both parts become 100 / 1.414 = 70.7, and y also
    // turns positive.
    EXPECT_GT(s.axes[AxisPovX], 70.0f);
    EXPECT_LT(s.axes[AxisPovX], 72.0f);
    EXPECT_GT(s.axes[AxisPovY], 70.0f);
    EXPECT_LT(s.axes[AxisPovY], 72.0f);
}

TEST(JoystickMapping, PadWithoutUVUsesZAndRForTheRightStick) {
    RawJoystick raw;
    raw.connected = true;
    raw.buttonCount = 12;
    // U and V are absent, so Z and R are taken as a stick and not as triggers: Z 60 goes to U, and
    // R -60 stays on R.
    raw.hasAxis[AxisX] = raw.hasAxis[AxisY] = raw.hasAxis[AxisZ] = raw.hasAxis[AxisR] = true;
    raw.axes[AxisZ] = 60;
    raw.axes[AxisR] = -60;
    JoystickState s = MapJoystick(raw);
    EXPECT_FLOAT_EQ(s.axes[AxisU], 60);
    EXPECT_FLOAT_EQ(s.axes[AxisR], -60);
}

TEST(JoystickMapping, ButtonsInTheUsualOrder) {
    // xpad: A B X Y LB RB Back Start Guide LS RS; the game expects LS on 8 and RS on 9.
    RawJoystick raw = LinuxPad();
    raw.buttons[9] = true;  // left stick press
    JoystickState s = MapJoystick(raw);
    EXPECT_TRUE(s.buttons[8]);
    EXPECT_FALSE(s.buttons[9]);
    raw = LinuxPad();
    // The guide button has no place in the mapped order. It must not show up as a stick press on 8
    // or 9.
    raw.buttons[8] = true;  // guide
    s = MapJoystick(raw);
    EXPECT_FALSE(s.buttons[8]);
    EXPECT_FALSE(s.buttons[9]);
    // Other pads keep their order.
    RawJoystick other;
    other.connected = true;
    // With 13 buttons the pad does not match the 11-button layout, so raw 8 stays on 8.
    other.buttonCount = 13;
    other.buttons[8] = true;
    s = MapJoystick(other);
    EXPECT_TRUE(s.buttons[8]);
}

TEST(JoystickMapping, DisconnectedIsAllZero) {
    RawJoystick raw = LinuxPad();
    raw.connected = false;
    // Values left over from before the disconnect must not get through, or a pulled-out pad would
    // keep steering.
    raw.buttons[0] = true;
    raw.axes[AxisX] = 100;
    JoystickState s = MapJoystick(raw);
    EXPECT_FALSE(s.connected);
    EXPECT_FALSE(s.buttons[0]);
    EXPECT_EQ(s.axes[AxisX], 0.0f);
}

TEST(KeyNames, Table) {
    struct Case {
        int vk;
        const char* name;
    };
    // Only the right Shift names its side; the left one is plain "Shift". Codes without a name,
    // and codes outside the table such as -3 and 1000, give an empty string and must not index out
    // of bounds.
    const Case cases[] = {
        {'W', "W"},           {'0', "0"},        {Vk::Space, "Space"},       {Vk::Return, "Enter"},
        {Vk::Escape, "Esc"},  {Vk::Up, "Up"},    {Vk::Left, "Left"},         {Vk::LShift, "Shift"},
        {Vk::RShift, "Right Shift"}, {Vk::LControl, "Ctrl"}, {Vk::F1, "F1"}, {Vk::F12, "F12"},
        {Vk::F24, "F24"},     {Vk::Numpad0 + 5, "Num 5"}, {Vk::OemPeriod, "."}, {Vk::OemMinus, "-"},
        {Vk::Oem2, "/"},      {Vk::Back, "Backspace"}, {Vk::Tab, "Tab"},     {Vk::Delete, "Delete"},
        {Vk::LButton, ""},    {0, ""},           {255, ""},                  {-3, ""},
        {1000, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyName(c.vk), c.name) << c.vk;
}

TEST(FakeBackend, EventsComeOutInOrderOnce) {
    FakeBackend& fake = UseFakeBackend();
    Event a;
    a.type = EventType::Char;
    // The characters 1 and 2 are just tags that tell the two events apart when they come out.
    a.character = 1;
    Event b = a;
    b.character = 2;
    fake.InjectEvent(a);
    fake.InjectEvent(b);
    Event out;
    ASSERT_TRUE(PollEvent(out));
    EXPECT_EQ(out.character, 1u);
    ASSERT_TRUE(PollEvent(out));
    EXPECT_EQ(out.character, 2u);
    EXPECT_FALSE(PollEvent(out));
}

TEST(FakeBackend, NeedsAWindowForDisplayModesAndGl) {
    FakeBackend& fake = UseFakeBackend();
    // This relies on the newly installed fake having no window, whatever earlier tests did.
    EXPECT_FALSE(SetDisplayMode(true, 640, 360));
    EXPECT_FALSE(CreateGlContext());
    // A zero width is refused, so the fake still has no window until the next call.
    EXPECT_FALSE(CreateGameWindow("x", 0, 10));
    ASSERT_TRUE(CreateGameWindow("x", 800, 600));
    EXPECT_TRUE(HasWindow());
    EXPECT_FALSE(CreateGlContext());  // no OpenGL behind the fake by default
    EXPECT_TRUE(SetDisplayMode(true, 640, 360));
    // The size read back is that of the display mode, 640x360, and no longer the 800x600 the
    // window was created with.
    int w = 0, h = 0;
    GetWindowSize(w, h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    EXPECT_TRUE(fake.fullscreen);
    ShowCursor(false);
    EXPECT_FALSE(fake.cursorVisible);
    fake.active = false;
    EXPECT_FALSE(IsWindowActive());
    // Installing the fake again keeps fullscreen, the hidden cursor and the inactive window from
    // reaching later tests.
    UseFakeBackend();
}
