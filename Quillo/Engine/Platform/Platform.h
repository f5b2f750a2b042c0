#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace Platform {

// Window events as the window procedure sees them.
enum class EventType {
    Destroy,      // the window was closed
    Quit,         // the thread's quit message
    Char,         // a typed character (code point in `character`)
    SysKeyDown,   // a key held with Alt (virtual key in `key`, Alt state in `alt`)
    MouseMove,    // client position in x, y
    MouseButton,  // `button` 0 left, 1 right, 2 middle; `down`
    MouseWheel,   // `wheel` notches, positive away from the user
    FocusGained,
    FocusLost,
    DropFiles,    // `paths`, in drop order
};

struct Event {
    EventType type = EventType::Quit;
    int x = 0;
    int y = 0;
    int button = 0;
    bool down = false;
    int wheel = 0;
    uint32_t character = 0;
    int key = 0;
    bool alt = false;
    std::vector<std::string> paths;
};

// SFML's joystick axes, in its order.
enum JoystickAxis { AxisX, AxisY, AxisZ, AxisR, AxisU, AxisV, AxisPovX, AxisPovY, AxisCount };

constexpr int kMaxJoysticks = 8;
constexpr int kMaxJoystickButtons = 32;

// One controller, with the meaning the input codes expect: left stick X/Y, right stick U (across)
// and R (down positive), hat PovX/PovY (up = PovY 100, diagonals about 70.7), values -100 to 100.
struct JoystickState {
    bool connected = false;
    bool buttons[kMaxJoystickButtons] = {};
    float axes[AxisCount] = {};
};

// What SFML reports on this platform for one controller, before mapping.
struct RawJoystick {
    bool connected = false;
    unsigned buttonCount = 0;
    bool buttons[kMaxJoystickButtons] = {};
    bool hasAxis[AxisCount] = {};
    float axes[AxisCount] = {};
};

// Maps SFML's Linux joystick layout to the one above (right stick on U/V, hat Y inverted,
// hat diagonals at full range, the guide button of 11-button pads between Start and the sticks).
JoystickState MapJoystick(const RawJoystick& raw);

// The layer's services; the game runs on SDL, tests on FakeBackend.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool CreateGameWindow(const std::string& title, int width, int height) = 0;
    virtual bool HasWindow() const = 0;
    virtual void GetWindowSize(int& width, int& height) = 0;
    virtual void GetDesktopSize(int& width, int& height) = 0;
    // Fullscreen at the display mode nearest to width x height, or a centred window of that size.
    virtual bool SetDisplayMode(bool fullscreen, int width, int height) = 0;
    virtual bool CreateGlContext() = 0;
    virtual bool HasGlContext() const = 0;
    virtual void SwapBuffers() = 0;
    virtual void SetSwapInterval(int interval) = 0;
    virtual bool PollEvent(Event& event) = 0;
    virtual bool GetKeyboardState(uint8_t state[256]) = 0;
    virtual void ShowCursor(bool show) = 0;
    virtual bool IsWindowActive() = 0;
    virtual void GetCursorPos(int& x, int& y) = 0;
    virtual void SetCursorPos(int x, int y) = 0;
    virtual void UpdateJoysticks() = 0;
    virtual JoystickState GetJoystick(int index) = 0;
};

// A backend without display or devices: tests inject events, keys and controllers.
class FakeBackend : public Backend {
public:
    // Inspectable state.
    bool windowCreated = false;
    bool createWindowResult = true;
    std::string title;
    int width = 0;
    int height = 0;
    int desktopWidth = 1920;
    int desktopHeight = 1080;
    bool fullscreen = false;
    int displayModeCalls = 0;
    int requestedWidth = 0;  // the size of the last display-mode request
    int requestedHeight = 0;
    bool displayModeResult = true;
    bool glContext = false;
    bool glContextResult = false;  // no OpenGL behind the fake
    int swapCount = 0;
    int swapInterval = 0;
    bool keyboardReadable = true;
    bool cursorVisible = true;
    bool active = true;
    int cursorX = 0;
    int cursorY = 0;
    int setCursorCalls = 0;
    int joystickUpdates = 0;
    uint8_t keys[256] = {};
    JoystickState joysticks[kMaxJoysticks];
    std::vector<Event> events;

    void InjectEvent(const Event& event) { events.push_back(event); }
    // A key pressed and released before the next pump, as a very short tap arrives.
    void TapKey(int vk) { taps.push_back(vk); }
    std::vector<int> taps;
    void SetKey(int vk, bool down);
    void SetJoystick(int index, const JoystickState& state);

    bool CreateGameWindow(const std::string& title, int width, int height) override;
    bool HasWindow() const override { return windowCreated; }
    void GetWindowSize(int& w, int& h) override;
    void GetDesktopSize(int& w, int& h) override;
    bool SetDisplayMode(bool fullscreen, int width, int height) override;
    bool CreateGlContext() override;
    bool HasGlContext() const override { return glContext; }
    void SwapBuffers() override { ++swapCount; }
    void SetSwapInterval(int interval) override { swapInterval = interval; }
    bool PollEvent(Event& event) override;
    bool GetKeyboardState(uint8_t state[256]) override;
    void ShowCursor(bool show) override { cursorVisible = show; }
    bool IsWindowActive() override { return active; }
    void GetCursorPos(int& x, int& y) override;
    void SetCursorPos(int x, int y) override;
    void UpdateJoysticks() override { ++joystickUpdates; }
    JoystickState GetJoystick(int index) override;
};

// Installs a fresh fake backend and returns it (owned by the layer until replaced).
FakeBackend& UseFakeBackend();
// Back to the SDL backend (the default).
void UseSdlBackend();
Backend& CurrentBackend();

// Window: one game window, centred, of the given client size.
bool CreateGameWindow(const std::string& title, int width, int height);
bool HasWindow();
// The one size used for viewport, projection, mouse and screen-fixed objects.
void GetWindowSize(int& width, int& height);
void GetDesktopSize(int& width, int& height);
bool SetDisplayMode(bool fullscreen, int width, int height);

// OpenGL 3.3 core context on the game window, made current.
bool CreateGlContext();
bool HasGlContext();
void SwapBuffers();
void SetSwapInterval(int interval);

// Takes the next waiting window event; false when none is left.
bool PollEvent(Event& event);

// 256 bytes indexed by Windows virtual-key codes; bit 7 set = down. A key that went down during
// the last pump reads as down until the next pump, however short its press.
bool GetKeyboardState(uint8_t state[256]);
// Backends report each key that goes down while they pump events.
void NoteKeyDown(int vk);
// Starts a message pump: taps seen by the last one are over.
void BeginEventPump();
void ClearKeyTaps();
void ShowCursor(bool show);
// Whether the game window is the active (focused) window.
bool IsWindowActive();
// Cursor position in the window's client coordinates.
void GetCursorPos(int& x, int& y);
void SetCursorPos(int x, int y);
void Sleep(unsigned int milliseconds);

// Key name as the settings screen shows it ("W", "Space", "Left Shift"...); empty when unnamed.
std::string KeyName(int vk);

// Refreshes the controllers' state; GetJoystick gives one controller (0 to 7) after mapping.
void UpdateJoysticks();
JoystickState GetJoystick(int index);

}  // namespace Platform
}  // namespace Engine
