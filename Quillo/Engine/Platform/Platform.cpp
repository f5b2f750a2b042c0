/*
 * Sends the layer's free functions to one process-wide backend, built as SDL on first use and
 * replaceable by a fake that keeps its whole state in plain fields. Beside the backend sits a
 * table of key taps: backends fill it through NoteKeyDown while events are polled, and
 * GetKeyboardState merges it into the state they report. BeginEventPump has to run before a round
 * of polling, or the taps of the last round still read as down. The joystick mapping and the key
 * names are pure functions that need no backend.
 */
#include "Platform/Platform.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "Platform/VirtualKeys.h"

namespace Engine {
namespace Platform {

std::unique_ptr<Backend> MakeSdlBackend();

namespace {

// Holds the sole owner of the backend. Returning the pointer itself by reference lets callers
// replace it as well as read it, and the local static is built on the first call, whatever the
// order of static initialisation.
std::unique_ptr<Backend>& BackendSlot() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

// Recomputes the generic key from both sides, so releasing left Shift while right Shift is held
// leaves Shift down.
void SyncModifier(uint8_t keys[256], int generic, int left, int right) {
    keys[generic] = ((keys[left] | keys[right]) & 0x80) ? 0x80 : 0;
}

}  // namespace

// The reference lasts until UseFakeBackend or UseSdlBackend replaces the backend, so don't keep it
// across those calls.
Backend& CurrentBackend() {
    auto& backend = BackendSlot();
    if (!backend) backend = MakeSdlBackend();
    return *backend;
}

FakeBackend& UseFakeBackend() {
    auto fake = std::make_unique<FakeBackend>();
    FakeBackend& ref = *fake;
    // Destroys the previous backend. The reference was taken first because the local pointer is
    // null after the move, while the object stays where it is.
    BackendSlot() = std::move(fake);
    // Taps live outside the backend, so those noted under the previous one would show up as
    // pressed keys in the new one.
    ClearKeyTaps();
    return ref;
}

void UseSdlBackend() { BackendSlot() = MakeSdlBackend(); }

// ---- Fake backend ----

void FakeBackend::SetKey(int vk, bool down) {
    if (vk < 0 || vk > 255) return;
    keys[vk] = down ? 0x80 : 0;
    SyncModifier(keys, Vk::Shift, Vk::LShift, Vk::RShift);
    SyncModifier(keys, Vk::Control, Vk::LControl, Vk::RControl);
    SyncModifier(keys, Vk::Menu, Vk::LMenu, Vk::RMenu);
    // The syncs have just overwritten the generic keys from their sides. With both Shift keys up,
    // setting Vk::Shift down was turned back to 0, and this restores 0x80.
    if (vk == Vk::Shift || vk == Vk::Control || vk == Vk::Menu) keys[vk] = down ? 0x80 : 0;
}

void FakeBackend::SetJoystick(int index, const JoystickState& state) {
    if (index >= 0 && index < kMaxJoysticks) joysticks[index] = state;
}

bool FakeBackend::CreateGameWindow(const std::string& title_, int width_, int height_) {
    if (!createWindowResult || width_ <= 0 || height_ <= 0) return false;
    windowCreated = true;
    title = title_;
    width = width_;
    height = height_;
    return true;
}

void FakeBackend::GetWindowSize(int& w, int& h) {
    w = width;
    h = height;
}

void FakeBackend::GetDesktopSize(int& w, int& h) {
    w = desktopWidth;
    h = desktopHeight;
}

bool FakeBackend::SetDisplayMode(bool fullscreen_, int width_, int height_) {
    // Counted and recorded before the checks, so a test can inspect a request that was refused.
    ++displayModeCalls;
    requestedWidth = width_;
    requestedHeight = height_;
    if (!windowCreated || !displayModeResult) return false;
    fullscreen = fullscreen_;
    // A size that is not positive changes the mode and keeps the current size.
    if (width_ > 0 && height_ > 0) {
        width = width_;
        height = height_;
    }
    return true;
}

bool FakeBackend::CreateGlContext() {
    glContext = windowCreated && glContextResult;
    return glContext;
}

bool FakeBackend::PollEvent(Event& event) {
    // Taps go to the shared tap table, not to the fake's own keys, and produce no event. This runs
    // even when no event waits, so a single poll delivers them.
    for (int vk : taps) NoteKeyDown(vk);
    taps.clear();
    if (events.empty()) return false;
    event = events.front();
    events.erase(events.begin());
    return true;
}

bool FakeBackend::GetKeyboardState(uint8_t state[256]) {
    if (!keyboardReadable) return false;
    std::memcpy(state, keys, 256);
    return true;
}

void FakeBackend::GetCursorPos(int& x, int& y) {
    x = cursorX;
    y = cursorY;
}

void FakeBackend::SetCursorPos(int x, int y) {
    cursorX = x;
    cursorY = y;
    ++setCursorCalls;
}

JoystickState FakeBackend::GetJoystick(int index) {
    if (index < 0 || index >= kMaxJoysticks) return JoystickState{};
    return joysticks[index];
}

// ---- Joystick mapping ----

JoystickState MapJoystick(const RawJoystick& raw) {
    JoystickState out;
    out.connected = raw.connected;
    if (!raw.connected) return out;

    // Limits the copy to the size of both arrays: a pad reporting 40 buttons gives 32.
    unsigned count = raw.buttonCount > kMaxJoystickButtons ? kMaxJoystickButtons : raw.buttonCount;
    for (unsigned i = 0; i < count; ++i) out.buttons[i] = raw.buttons[i];
    // Raw button 8 ends up at 10, 9 at 8 and 10 at 9. Reading from raw keeps the three moves from
    // overwriting each other's source. Other button counts keep the straight copy.
    if (count == 11) {
        // A, B, X, Y, LB, RB, Back, Start, Guide, LS, RS: the sticks' buttons come before the guide.
        out.buttons[8] = raw.buttons[9];
        out.buttons[9] = raw.buttons[10];
        out.buttons[10] = raw.buttons[8];
    }

    out.axes[AxisX] = raw.axes[AxisX];
    out.axes[AxisY] = raw.axes[AxisY];
    // Tested before Z and R, because a pad with triggers has those axes too and would otherwise
    // have a trigger read as its right stick.
    if (raw.hasAxis[AxisU] && raw.hasAxis[AxisV]) {
        // Right stick on U/V; Z and R are the triggers, which rest at -100.
        out.axes[AxisU] = raw.axes[AxisU];
        out.axes[AxisR] = raw.axes[AxisV];
        out.axes[AxisZ] = 0.0f;
    } else if (raw.hasAxis[AxisZ] && raw.hasAxis[AxisR]) {
        // Without both U and V, the right stick is taken from Z and R. Output Z stays 0 from the
        // initialiser.
        out.axes[AxisU] = raw.axes[AxisZ];
        out.axes[AxisR] = raw.axes[AxisR];
    }

    float povX = raw.axes[AxisPovX];
    float povY = -raw.axes[AxisPovY];
    // A raw up-right of 100, -100 is 100, 100 after the sign change and becomes 70.7107 on both
    // axes, which is 100 divided by the square root of 2.
    if (std::fabs(povX) > 50.0f && std::fabs(povY) > 50.0f) {
        const float diagonal = 70.7107f;
        povX = povX > 0 ? diagonal : -diagonal;
        povY = povY > 0 ? diagonal : -diagonal;
    }
    out.axes[AxisPovX] = povX;
    out.axes[AxisPovY] = povY;
    return out;
}

// ---- Key names ----

std::string KeyName(int vk) {
    // Virtual-key codes of digits and letters equal their ASCII characters, so the cast yields the
    // name.
    if (vk >= Vk::Key0 && vk <= Vk::Key9) return std::string(1, static_cast<char>(vk));
    if (vk >= Vk::KeyA && vk <= Vk::KeyZ) return std::string(1, static_cast<char>(vk));
    if (vk >= Vk::Numpad0 && vk <= Vk::Numpad9) return "Num " + std::to_string(vk - Vk::Numpad0);
    if (vk >= Vk::F1 && vk <= Vk::F24) return "F" + std::to_string(vk - Vk::F1 + 1);
    switch (vk) {
        case Vk::Back: return "Backspace";
        case Vk::Tab: return "Tab";
        case Vk::Return: return "Enter";
        case Vk::Shift: return "Shift";
        case Vk::Control: return "Ctrl";
        case Vk::Menu: return "Alt";
        case Vk::Pause: return "Pause";
        case Vk::Capital: return "Caps Lock";
        case Vk::Escape: return "Esc";
        case Vk::Space: return "Space";
        case Vk::Prior: return "Page Up";
        case Vk::Next: return "Page Down";
        case Vk::End: return "End";
        case Vk::Home: return "Home";
        case Vk::Left: return "Left";
        case Vk::Up: return "Up";
        case Vk::Right: return "Right";
        case Vk::Down: return "Down";
        case Vk::Snapshot: return "Prnt Scrn";
        case Vk::Insert: return "Insert";
        case Vk::Delete: return "Delete";
        case Vk::LWin: return "Left Windows";
        case Vk::RWin: return "Right Windows";
        case Vk::Apps: return "Application";
        case Vk::Multiply: return "Num *";
        case Vk::Add: return "Num +";
        case Vk::Subtract: return "Num -";
        case Vk::Decimal: return "Num Del";
        case Vk::Divide: return "Num /";
        case Vk::NumLock: return "Num Lock";
        case Vk::Scroll: return "Scroll Lock";
        case Vk::LShift: return "Shift";
        case Vk::RShift: return "Right Shift";
        case Vk::LControl: return "Ctrl";
        case Vk::RControl: return "Right Ctrl";
        case Vk::LMenu: return "Alt";
        case Vk::RMenu: return "Right Alt";
        // Punctuation is named after the US layout. Oem5 and Oem102 share a backslash, so a name
        // can't be turned back into one key.
        case Vk::Oem1: return ";";
        case Vk::OemPlus: return "=";
        case Vk::OemComma: return ",";
        case Vk::OemMinus: return "-";
        case Vk::OemPeriod: return ".";
        case Vk::Oem2: return "/";
        case Vk::Oem3: return "`";
        case Vk::Oem4: return "[";
        case Vk::Oem5: return "\\";
        case Vk::Oem6: return "]";
        case Vk::Oem7: return "'";
        case Vk::Oem102: return "\\";
        default: return "";
    }
}

// ---- Layer entry points ----

bool CreateGameWindow(const std::string& title, int width, int height) {
    return CurrentBackend().CreateGameWindow(title, width, height);
}
bool HasWindow() { return CurrentBackend().HasWindow(); }
void GetWindowSize(int& width, int& height) { CurrentBackend().GetWindowSize(width, height); }
void GetDesktopSize(int& width, int& height) { CurrentBackend().GetDesktopSize(width, height); }
bool SetDisplayMode(bool fullscreen, int width, int height) {
    return CurrentBackend().SetDisplayMode(fullscreen, width, height);
}
bool CreateGlContext() { return CurrentBackend().CreateGlContext(); }
bool HasGlContext() { return CurrentBackend().HasGlContext(); }
void SwapBuffers() { CurrentBackend().SwapBuffers(); }
void SetSwapInterval(int interval) { CurrentBackend().SetSwapInterval(interval); }
bool PollEvent(Event& event) { return CurrentBackend().PollEvent(event); }
namespace {
// Bytes are 0 or 0x80. No lock guards the table, so pumping and reading belong on one thread.
uint8_t gKeyTaps[256] = {};
}  // namespace

bool GetKeyboardState(uint8_t state[256]) {
    if (!CurrentBackend().GetKeyboardState(state)) return false;
    // The OR can add a press but not remove one: a key already released reads 0 | 0x80 = 0x80.
    for (int vk = 0; vk < 256; ++vk) state[vk] |= gKeyTaps[vk];
    return true;
}

void NoteKeyDown(int vk) {
    // Code 0 stands for a key without a mapping, so it is dropped along with codes beyond the
    // table.
    if (vk > 0 && vk < 256) gKeyTaps[vk] = 0x80;
}

// Call it once before polling starts; between two polls of one round it would lose taps just
// noted.
void BeginEventPump() { ClearKeyTaps(); }

void ClearKeyTaps() { std::memset(gKeyTaps, 0, sizeof gKeyTaps); }
void ShowCursor(bool show) { CurrentBackend().ShowCursor(show); }
bool IsWindowActive() { return CurrentBackend().IsWindowActive(); }
void GetCursorPos(int& x, int& y) { CurrentBackend().GetCursorPos(x, y); }
void SetCursorPos(int x, int y) { CurrentBackend().SetCursorPos(x, y); }
void UpdateJoysticks() { CurrentBackend().UpdateJoysticks(); }
JoystickState GetJoystick(int index) { return CurrentBackend().GetJoystick(index); }

void Sleep(unsigned int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace Platform
}  // namespace Engine
