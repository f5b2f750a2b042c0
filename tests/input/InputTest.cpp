/*
 * Checks keyboard, typing, mouse wheel and controller queries against a fake platform backend.
 * Each test sets keys or pads on the backend and then calls the query functions, which keep their
 * memory in global tables: previous key states, the waiting wheel notch and the controller locks.
 * The fixture resets these globals, because many results depend on which queries ran before. The
 * last tests also run the event pump, which decides how long a short tap stays visible.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Input/Input.h"
#include "Platform/Platform.h"
#include "Platform/VirtualKeys.h"
#include "Time/FrameClock.h"

using namespace Engine;
using Platform::JoystickState;

namespace {

class InputFixture : public ::testing::Test {
protected:
    Platform::FakeBackend* fake = nullptr;
    void SetUp() override {
        fake = &Platform::UseFakeBackend();
        // These tables are global and outlive a test. A key left in a previous-state table would
        // hide the next press of that key. Each table has 256 bytes, one for each key code.
        std::memset(gKeyboardState, 0, 256);
        std::memset(gKeyboardPrevious, 0, 256);
        std::memset(gTypingPrevious, 0, 256);
        // 2 stands for no notch waiting; 0 and 1 are the two directions.
        gWheelDirection = 2;
        for (auto& lock : gControllerLocks) lock = {};
        gFrameTime = 1.0 / 60.0;
    }
    void TearDown() override {
        // Locks are global too, so those left by one test are dropped before other code can meet
        // them.
        for (auto& lock : gControllerLocks) lock = {};
        Platform::UseFakeBackend();
    }
};

}  // namespace

TEST_F(InputFixture, KeyDownReadsTheState) {
    fake->SetKey('W', true);
    EXPECT_TRUE(KeyDown('W'));
    EXPECT_FALSE(KeyDown('S'));
    // Valid codes run from 0 to 255, and a code on either side of that range answers false.
    EXPECT_FALSE(KeyDown(-1));
    EXPECT_FALSE(KeyDown(256));
    fake->keyboardReadable = false;
    // W is still held, but a state that cannot be read counts as no key down.
    EXPECT_FALSE(KeyDown('W'));
}

TEST_F(InputFixture, GenericModifiersFollowTheirSides) {
    fake->SetKey(Vk::RShift, true);
    EXPECT_TRUE(KeyDown(Vk::Shift));
    EXPECT_TRUE(KeyDown(Vk::RShift));
    // The generic code follows either side, but one side never reports the other.
    EXPECT_FALSE(KeyDown(Vk::LShift));
    fake->SetKey(Vk::LControl, true);
    EXPECT_TRUE(KeyDown(Vk::Control));
    fake->SetKey(Vk::LControl, false);
    EXPECT_FALSE(KeyDown(Vk::Control));
}

TEST_F(InputFixture, KeyPressedOncePerPress) {
    fake->SetKey(Vk::F8, true);
    EXPECT_TRUE(KeyPressed(Vk::F8));
    // A press is the change from up to down since the state last recorded, so a held key answers
    // true just once.
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(KeyPressed(Vk::F8));
    fake->SetKey(Vk::F8, false);
    EXPECT_FALSE(KeyPressed(Vk::F8));
    fake->SetKey(Vk::F8, true);
    EXPECT_TRUE(KeyPressed(Vk::F8));
}

TEST_F(InputFixture, TwoKeysInOneFrameReportOnlyTheFirstAsked) {
    fake->SetKey(Vk::F8, true);
    fake->SetKey(Vk::F7, true);
    EXPECT_TRUE(KeyPressed(Vk::F8));
    // The record of the previous state covers the whole keyboard, not just the key asked about.
    // The query for F8 therefore already notes F7 as down, and the press of F7 is lost for later
    // callers.
    EXPECT_FALSE(KeyPressed(Vk::F7));
    // Later frames while F7 stays down: still nothing.
    EXPECT_FALSE(KeyPressed(Vk::F8));
    EXPECT_FALSE(KeyPressed(Vk::F7));
    // Release and press again.
    fake->SetKey(Vk::F7, false);
    // A query has to see the key up before the next press can count, so this call is part of the
    // sequence and not just a check.
    EXPECT_FALSE(KeyPressed(Vk::F7));
    fake->SetKey(Vk::F7, true);
    EXPECT_TRUE(KeyPressed(Vk::F7));
}

TEST_F(InputFixture, KeyPressedUnreadableStateIsFalse) {
    fake->SetKey('E', true);
    fake->keyboardReadable = false;
    EXPECT_FALSE(KeyPressed('E'));
    fake->keyboardReadable = true;
    // The failed read must leave the previous state alone, otherwise the press would be used up
    // without being reported.
    EXPECT_TRUE(KeyPressed('E'));
}

TEST_F(InputFixture, MouseButtonsAreKeys) {
    fake->SetKey(Vk::LButton, true);
    EXPECT_TRUE(KeyPressed(1));
    EXPECT_FALSE(KeyPressed(1));
}

TEST_F(InputFixture, TypedCharacterTable) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        int expected;
    };
    const Case cases[] = {
        {"lower-case letter", {'A'}, 'a'},
        {"left shift", {Vk::LShift, 'A'}, 'A'},
        {"right shift", {Vk::RShift, 'Z'}, 'Z'},
        {"digit", {'7'}, '7'},
        {"space", {Vk::Space}, ' '},
        {"period", {Vk::OemPeriod}, '.'},
        {"minus", {Vk::OemMinus}, '-'},
        {"slash", {Vk::Oem2}, '/'},
        {"digit before letter", {'B', '3'}, '3'},
        {"no key", {}, 0},
        {"unprintable key", {Vk::F1}, 0},
    };
    for (const auto& c : cases) {
        // Called by hand to clear the keys and the typing record between cases. Keys held over
        // from one row would block the next.
        SetUp();
        for (int k : c.keys) fake->SetKey(k, true);
        EXPECT_EQ(TypedCharacter(), c.expected) << c.name;
    }
}

TEST_F(InputFixture, TypedCharacterOncePerPressAndHeldKeysBlock) {
    fake->SetKey('1', true);
    EXPECT_EQ(TypedCharacter(), '1');
    EXPECT_EQ(TypedCharacter(), 0);
    fake->SetKey('B', true);  // "1" still held
    // While the reported key is held, a further key gives nothing, but its press is not used up: B
    // is reported once 1 is released.
    EXPECT_EQ(TypedCharacter(), 0);
    fake->SetKey('1', false);
    EXPECT_EQ(TypedCharacter(), 'b');
    EXPECT_EQ(TypedCharacter(), 0);
    fake->SetKey('B', false);
    EXPECT_EQ(TypedCharacter(), 0);
    fake->SetKey('B', true);
    EXPECT_EQ(TypedCharacter(), 'b');
}

TEST_F(InputFixture, TypedCharacterUnreadableStateIsZero) {
    fake->SetKey('A', true);
    fake->keyboardReadable = false;
    EXPECT_EQ(TypedCharacter(), 0);
}

TEST_F(InputFixture, WheelNotchTakenByTheFirstCallerAskingItsDirection) {
    gWheelDirection = 1;
    // Asking for the other direction must leave the notch waiting for a caller that wants it. A
    // matching call takes it and sets the direction back to 2.
    EXPECT_FALSE(WheelScrolled(0));
    EXPECT_EQ(gWheelDirection, 1);
    EXPECT_TRUE(WheelScrolled(1));
    EXPECT_FALSE(WheelScrolled(1));
    gWheelDirection = 0;
    EXPECT_TRUE(WheelScrolled(0));
    EXPECT_EQ(gWheelDirection, 2);
}

// ---- Controllers ----

namespace {

// Axes run from -100 to 100. A negative y means up on the sticks, while a positive y means up on
// the hat.
JoystickState Pad(float x, float y, float u = 0, float r = 0, float povX = 0, float povY = 0) {
    JoystickState s;
    s.connected = true;
    s.axes[Platform::AxisX] = x;
    s.axes[Platform::AxisY] = y;
    s.axes[Platform::AxisU] = u;
    s.axes[Platform::AxisR] = r;
    s.axes[Platform::AxisPovX] = povX;
    s.axes[Platform::AxisPovY] = povY;
    return s;
}

std::vector<int> ActiveCodes(int controller) {
    std::vector<int> active;
    // Tries the whole range of 64 codes in rising order, so the expected lists must be sorted as
    // well.
    for (int code = 0; code < 64; ++code)
        if (ControllerInput(controller, code)) active.push_back(code);
    return active;
}

}  // namespace

TEST_F(InputFixture, ControllerCodesFromAxesAndHat) {
    // 100 divided by the square root of 2: a hat pushed diagonally lies on a circle of radius 100.
    const float d = 70.7107f;
    struct Case {
        const char* name;
        JoystickState pad;
        std::vector<int> codes;
    };
    // A stick pushed diagonally reports its vertical direction and the diagonal, but not the
    // horizontal one: up-left gives 8 and 12 without 10. The hat reports the diagonal alone. The
    // dead zone includes its edge, so 25 on an axis is still rest.
    const Case cases[] = {
        {"rest", Pad(0, 0), {}},
        {"left up", Pad(0, -100), {8}},
        {"left down", Pad(0, 100), {9}},
        {"left left", Pad(-100, 0), {10}},
        {"left right", Pad(100, 0), {11}},
        {"left up-left", Pad(-100, -100), {8, 12}},
        {"left up-right", Pad(100, -100), {8, 13}},
        {"left down-left", Pad(-100, 100), {9, 14}},
        {"left down-right", Pad(100, 100), {9, 15}},
        {"dead zone edge", Pad(25, -25), {}},
        {"right up", Pad(0, 0, 0, -100), {17}},
        {"right down", Pad(0, 0, 0, 100), {18}},
        {"right left", Pad(0, 0, -100, 0), {19}},
        {"right right", Pad(0, 0, 100, 0), {20}},
        {"right up-left", Pad(0, 0, -100, -100), {17, 21}},
        {"right up-right", Pad(0, 0, 100, -100), {17, 22}},
        {"right down-left", Pad(0, 0, -100, 100), {18, 23}},
        {"right down-right", Pad(0, 0, 100, 100), {18, 24}},
        {"hat up", Pad(0, 0, 0, 0, 0, 100), {26}},
        {"hat down", Pad(0, 0, 0, 0, 0, -100), {27}},
        {"hat left", Pad(0, 0, 0, 0, -100, 0), {28}},
        {"hat right", Pad(0, 0, 0, 0, 100, 0), {29}},
        {"hat up-left", Pad(0, 0, 0, 0, -d, d), {30}},
        {"hat up-right", Pad(0, 0, 0, 0, d, d), {31}},
        {"hat down-left", Pad(0, 0, 0, 0, -d, -d), {32}},
        {"hat down-right", Pad(0, 0, 0, 0, d, -d), {33}},
    };
    for (const auto& c : cases) {
        fake->SetJoystick(0, c.pad);
        EXPECT_EQ(ActiveCodes(0), c.codes) << c.name;
    }
}

TEST_F(InputFixture, ControllerButtons) {
    JoystickState pad = Pad(0, 0);
    for (int b = 0; b < 12; ++b) pad.buttons[b] = true;
    fake->SetJoystick(1, pad);
    // Twelve buttons are down but ten codes appear. The gaps 8 to 15 and 17 to 24 belong to the
    // sticks, and the hat starts at 26.
    EXPECT_EQ(ActiveCodes(1), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 16, 25}));
    EXPECT_TRUE(ActiveCodes(0).empty());
}

TEST_F(InputFixture, ControllerOutOfRangeOrUnassigned) {
    JoystickState pad = Pad(0, -100);
    pad.buttons[0] = true;
    fake->SetJoystick(0, pad);
    // This lock is a witness: had the query for an unassigned controller run the timers, its 1.0
    // second would have dropped to 0.9.
    LockControllerCode(0, 0, 1.0f);
    gFrameTime = 0.1;
    int updates = fake->joystickUpdates;
    EXPECT_FALSE(ControllerInput(kNoController, 0));
    EXPECT_EQ(fake->joystickUpdates, updates);  // no timers for 999
    EXPECT_FLOAT_EQ(gControllerLocks[0].seconds, 1.0f);
    EXPECT_FALSE(ControllerInput(8, 0));
    EXPECT_FALSE(ControllerInput(-1, 0));
    EXPECT_FALSE(ControllerInput(0, 64));
    EXPECT_FALSE(ControllerInput(0, -1));
    EXPECT_FALSE(ControllerButtonTriggered(kNoController, 0));
    EXPECT_FALSE(ControllerButtonTriggered(8, 0));
    EXPECT_FALSE(ControllerButtonTriggered(0, 64));
    // An unassigned controller counts as locked, so a caller that checks the lock first does
    // nothing.
    EXPECT_TRUE(ControllerCodeLocked(kNoController, 0));
    // The guarded calls above must not have written past the table.
    LockControllerCode(8, 0, 5.0f);
    LockControllerCode(0, 64, 5.0f);
    LockControllerCode(kNoController, 3, 5.0f);
    // The slot is controller * 64 + code. Code 64 of controller 0 would land in slot 64, which
    // belongs to controller 1, and controller 8 would start at 512, just past the end. Slot 0 is
    // left out because it holds the lock set above.
    for (int i = 1; i < 8 * 64; ++i) EXPECT_FALSE(gControllerLocks[i].locked) << i;
}

TEST_F(InputFixture, DisconnectedControllerReportsNothing) {
    JoystickState pad = Pad(-100, -100);
    pad.buttons[0] = true;
    // The axes and the button still carry values, but the connected flag overrides them.
    pad.connected = false;
    fake->SetJoystick(0, pad);
    EXPECT_TRUE(ActiveCodes(0).empty());
}

TEST_F(InputFixture, ButtonTriggeredLocksForHalfASecond) {
    JoystickState pad = Pad(0, 0);
    pad.buttons[0] = true;
    fake->SetJoystick(0, pad);
    // A frame of 0.125 seconds divides the lock of 0.5 into exactly four updates and has no
    // rounding error in binary. Three updates leave the code locked and the fourth frees it.
    gFrameTime = 0.125;
    EXPECT_TRUE(ControllerButtonTriggered(0, 0));
    EXPECT_TRUE(ControllerCodeLocked(0, 0));
    EXPECT_FLOAT_EQ(gControllerLocks[0].seconds, 0.5f);
    // A locked call answers at once; the frame's other queries run the lock down.
    EXPECT_FALSE(ControllerButtonTriggered(0, 0));
    for (int frame = 0; frame < 3; ++frame) {
        UpdateControllerTimers();
        EXPECT_FALSE(ControllerButtonTriggered(0, 0)) << frame;
    }
    UpdateControllerTimers();
    // The button was never released, so holding it triggers again each time the lock runs out.
    EXPECT_TRUE(ControllerButtonTriggered(0, 0));
    pad.buttons[0] = false;
    fake->SetJoystick(0, pad);
    // Six updates make 0.75 seconds, enough to clear the lock that the second trigger set.
    for (int frame = 0; frame < 6; ++frame) UpdateControllerTimers();
    EXPECT_FALSE(ControllerButtonTriggered(0, 0));
    EXPECT_FALSE(ControllerCodeLocked(0, 0));
}

TEST_F(InputFixture, EveryQueryRunsTheTimersDown) {
    fake->SetJoystick(0, Pad(0, 0));
    LockControllerCode(1, 5, 0.5f);
    gFrameTime = 0.2;
    ControllerInput(0, 8);
    // The lock belongs to controller 1 and the query asks controller 0, yet it falls from 0.5 to
    // 0.3. Two more queries take it past zero, where it is released and set to exactly 0. Several
    // queries in one frame therefore shorten a lock faster than real time.
    EXPECT_NEAR(gControllerLocks[64 + 5].seconds, 0.3f, 1e-5);
    ControllerInput(0, 9);
    ControllerInput(0, 10);
    EXPECT_FALSE(gControllerLocks[64 + 5].locked);
    EXPECT_EQ(gControllerLocks[64 + 5].seconds, 0.0f);
    EXPECT_GE(fake->joystickUpdates, 3);
}

namespace {

// One message pump as the window system runs it each frame.
void Pump() {
    Platform::BeginEventPump();
    Platform::Event event;
    // The events themselves are dropped. Emptying the queue is what brings the key state up to
    // date.
    while (Platform::PollEvent(event)) {
    }
}

TEST_F(InputFixture, KeyTappedBetweenTwoFramesCountsForOneFrame) {
    fake->TapKey(Vk::KeyA);
    Pump();
    // The key is already up again, but the tap is kept as down until the next pump, so a frame
    // that looks at the state cannot miss it.
    EXPECT_TRUE(KeyDown(Vk::KeyA));
    EXPECT_TRUE(KeyPressed(Vk::KeyA));
    EXPECT_FALSE(KeyPressed(Vk::KeyA));
    Pump();
    EXPECT_FALSE(KeyDown(Vk::KeyA));
    EXPECT_FALSE(KeyPressed(Vk::KeyA));
    // The next tap is a new press.
    fake->TapKey(Vk::KeyA);
    Pump();
    EXPECT_TRUE(KeyPressed(Vk::KeyA));
}

TEST_F(InputFixture, TapWhileHeldIsOnePress) {
    fake->SetKey(Vk::Space, true);
    Pump();
    EXPECT_TRUE(KeyPressed(Vk::Space));
    fake->TapKey(Vk::Space);
    Pump();
    EXPECT_TRUE(KeyDown(Vk::Space));
    // The key was down before the tap and still is, so there is no change from up to down to
    // report.
    EXPECT_FALSE(KeyPressed(Vk::Space));
}

}  // namespace
