// The platform layer's default backend: SDL2 for window, GL context, events and keyboard,
// SFML for controllers.
#include <SDL2/SDL.h>
#include <SFML/Window/Joystick.hpp>

#include <algorithm>
#include <deque>
#include <iostream>

#include "Core/Log.h"
#include "Platform/Platform.h"
#include "Platform/SdlBackend.h"
#include "Platform/VirtualKeys.h"

namespace Engine {
namespace Platform {

namespace {

// Returns 0 for a key without a virtual code, which both NoteKeyDown and GetKeyboardState skip.
// Different scancodes may share a code, as Return and keypad Enter do, so the mapping can't be
// reversed.
int VkFromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        // Letters follow the keyboard layout, as Windows' virtual keys do.
        SDL_Keycode key = SDL_GetKeyFromScancode(sc);
        // On a French AZERTY layout the key at the US Q position has keycode SDLK_a and so gives
        // 'A'.
        if (key >= SDLK_a && key <= SDLK_z) return 'A' + static_cast<int>(key - SDLK_a);
        // When the layout puts no Latin letter here, as a Cyrillic one does, the US position
        // decides, so the key still has a code.
        return 'A' + static_cast<int>(sc - SDL_SCANCODE_A);
    }
    // SDL numbers the digit row 1 to 9 and then 0, so 0 can't share the range arithmetic.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + static_cast<int>(sc - SDL_SCANCODE_1);
    if (sc == SDL_SCANCODE_0) return '0';
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return Vk::F1 + static_cast<int>(sc - SDL_SCANCODE_F1);
    // SDL keeps F13 to F24 in a block apart from F1 to F12, while the virtual codes run on without
    // a gap: F13 is F1 + 12.
    if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F24) return Vk::F1 + 12 + static_cast<int>(sc - SDL_SCANCODE_F13);
    // Keypad 5 gives Numpad0 + 1 + 4. Keypad 0 follows 9 in SDL's order and is handled in the
    // switch.
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return Vk::Numpad0 + 1 + static_cast<int>(sc - SDL_SCANCODE_KP_1);
    switch (sc) {
        case SDL_SCANCODE_RETURN: return Vk::Return;
        case SDL_SCANCODE_KP_ENTER: return Vk::Return;
        case SDL_SCANCODE_ESCAPE: return Vk::Escape;
        case SDL_SCANCODE_BACKSPACE: return Vk::Back;
        case SDL_SCANCODE_TAB: return Vk::Tab;
        case SDL_SCANCODE_SPACE: return Vk::Space;
        case SDL_SCANCODE_MINUS: return Vk::OemMinus;
        case SDL_SCANCODE_EQUALS: return Vk::OemPlus;
        case SDL_SCANCODE_LEFTBRACKET: return Vk::Oem4;
        case SDL_SCANCODE_RIGHTBRACKET: return Vk::Oem6;
        case SDL_SCANCODE_BACKSLASH: return Vk::Oem5;
        case SDL_SCANCODE_NONUSHASH: return Vk::Oem5;
        case SDL_SCANCODE_SEMICOLON: return Vk::Oem1;
        case SDL_SCANCODE_APOSTROPHE: return Vk::Oem7;
        case SDL_SCANCODE_GRAVE: return Vk::Oem3;
        case SDL_SCANCODE_COMMA: return Vk::OemComma;
        case SDL_SCANCODE_PERIOD: return Vk::OemPeriod;
        case SDL_SCANCODE_SLASH: return Vk::Oem2;
        case SDL_SCANCODE_NONUSBACKSLASH: return Vk::Oem102;
        case SDL_SCANCODE_CAPSLOCK: return Vk::Capital;
        case SDL_SCANCODE_PRINTSCREEN: return Vk::Snapshot;
        case SDL_SCANCODE_SCROLLLOCK: return Vk::Scroll;
        case SDL_SCANCODE_PAUSE: return Vk::Pause;
        case SDL_SCANCODE_INSERT: return Vk::Insert;
        case SDL_SCANCODE_HOME: return Vk::Home;
        case SDL_SCANCODE_PAGEUP: return Vk::Prior;
        case SDL_SCANCODE_DELETE: return Vk::Delete;
        case SDL_SCANCODE_END: return Vk::End;
        case SDL_SCANCODE_PAGEDOWN: return Vk::Next;
        case SDL_SCANCODE_RIGHT: return Vk::Right;
        case SDL_SCANCODE_LEFT: return Vk::Left;
        case SDL_SCANCODE_DOWN: return Vk::Down;
        case SDL_SCANCODE_UP: return Vk::Up;
        case SDL_SCANCODE_NUMLOCKCLEAR: return Vk::NumLock;
        case SDL_SCANCODE_KP_DIVIDE: return Vk::Divide;
        case SDL_SCANCODE_KP_MULTIPLY: return Vk::Multiply;
        case SDL_SCANCODE_KP_MINUS: return Vk::Subtract;
        case SDL_SCANCODE_KP_PLUS: return Vk::Add;
        case SDL_SCANCODE_KP_0: return Vk::Numpad0;
        case SDL_SCANCODE_KP_PERIOD: return Vk::Decimal;
        case SDL_SCANCODE_APPLICATION: return Vk::Apps;
        case SDL_SCANCODE_LCTRL: return Vk::LControl;
        case SDL_SCANCODE_LSHIFT: return Vk::LShift;
        case SDL_SCANCODE_LALT: return Vk::LMenu;
        case SDL_SCANCODE_LGUI: return Vk::LWin;
        case SDL_SCANCODE_RCTRL: return Vk::RControl;
        case SDL_SCANCODE_RSHIFT: return Vk::RShift;
        case SDL_SCANCODE_RALT: return Vk::RMenu;
        case SDL_SCANCODE_RGUI: return Vk::RWin;
        default: return 0;
    }
}

// Appends the code points of a UTF-8 text; a broken sequence is skipped.
void DecodeUtf8(const char* text, std::deque<Event>& out) {
    // Unsigned bytes keep values from 0x80 up positive, which the comparison with 0x80 below
    // relies on.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t cp = 0;
        int extra = 0;
        // The lead byte tells how many continuation bytes follow and holds the top bits. For C3
        // A9, C3 leaves 3 with one byte to come, and (3 << 6) | 0x29 gives E9, the code point of
        // é.
        if (*p < 0x80) {
            cp = *p;
        } else if ((*p & 0xE0) == 0xC0) {
            cp = *p & 0x1F;
            extra = 1;
        } else if ((*p & 0xF0) == 0xE0) {
            cp = *p & 0x0F;
            extra = 2;
        } else if ((*p & 0xF8) == 0xF0) {
            cp = *p & 0x07;
            extra = 3;
        } else {
            // A stray continuation byte or an invalid lead byte is passed over alone, and decoding
            // resumes at the next byte.
            ++p;
            continue;
        }
        ++p;
        bool ok = true;
        for (int i = 0; i < extra; ++i) {
            // The terminating zero fails this test too, so a sequence cut short at the end of the
            // text isn't read past its end.
            if ((*p & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (*p & 0x3F);
            ++p;
        }
        // The pointer still stands on the byte that broke the sequence, so that byte is decoded
        // afresh: E2 41 loses E2 but still yields 'A'.
        if (!ok) continue;
        Event e;
        e.type = EventType::Char;
        e.character = cp;
        out.push_back(e);
    }
}

// Starts SDL's video when a window or the desktop size is first asked for; the window must exist
// before the GL context. PollEvent draws SDL events through Translate, which turns one into zero,
// one or several layer events in a queue. Keyboard and mouse state is read from SDL directly, and
// controllers come from SFML, independent of the window.
class SdlBackend : public Backend {
public:
    ~SdlBackend() override {
        // Released in reverse order of creation, since the context depends on the window and the
        // window on the video subsystem. SDL counts subsystem starts, so this undoes just the one
        // made here.
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool CreateGameWindow(const std::string& title, int width, int height) override {
        if (width <= 0 || height <= 0) return false;
        if (!StartVideo()) return false;
        // A repeated call reshapes the existing window, so a context already made for it stays
        // valid.
        if (window) {
            SDL_SetWindowTitle(window, title.c_str());
            SDL_SetWindowSize(window, width, height);
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            return true;
        }
        // SDL needs the GL attributes before the window is created, because they influence its
        // pixel format. The version and profile then take effect in CreateGlContext.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (!window) {
            std::cout << "SDL could not create the window: " << SDL_GetError() << "\n";
            return false;
        }
        SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
        return true;
    }

    bool HasWindow() const override { return window != nullptr; }

    void GetWindowSize(int& width, int& height) override {
        // Callers get 0 by 0 when there is no window, not whatever their variables held.
        width = height = 0;
        if (!window) return;
        // With a context the size is that of the drawable in pixels, the unit an OpenGL viewport
        // uses.
        if (context)
            SDL_GL_GetDrawableSize(window, &width, &height);
        else
            SDL_GetWindowSize(window, &width, &height);
    }

    void GetDesktopSize(int& width, int& height) override {
        width = height = 0;
        if (!StartVideo()) return;
        // Before a window exists the first display is used; a failed lookup, reported as a
        // negative index, falls back to it as well.
        int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0) {
            width = mode.w;
            height = mode.h;
        }
    }

    bool SetDisplayMode(bool fullscreen, int width, int height) override {
        if (!window) return false;
        if (fullscreen) {
            int display = SDL_GetWindowDisplayIndex(window);
            // Zeroed so that the pixel format and refresh rate state no preference and SDL chooses
            // them.
            SDL_DisplayMode want = {};
            want.w = width;
            want.h = height;
            SDL_DisplayMode closest;
            // SDL returns null when no mode is large enough. That, a size that is not positive, or
            // a failure to set or enter the mode leads to the desktop fullscreen below.
            if (width > 0 && height > 0 && SDL_GetClosestDisplayMode(display < 0 ? 0 : display, &want, &closest) &&
                SDL_SetWindowDisplayMode(window, &closest) == 0) {
                if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0) return true;
            }
            // Covers the display at its current desktop resolution, so no mode change is needed.
            return SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
        }
        // Fullscreen ends first because the size and position that follow are meant for the
        // windowed state. The result reports this switch alone, as the two later calls return
        // nothing.
        bool ok = SDL_SetWindowFullscreen(window, 0) == 0;
        if (width > 0 && height > 0) SDL_SetWindowSize(window, width, height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return ok;
    }

    bool CreateGlContext() override {
        if (!window) return false;
        // The context is created once; later calls just make it current again on the calling
        // thread.
        if (!context) {
            context = SDL_GL_CreateContext(window);
            if (!context) {
                std::cout << "SDL could not create the OpenGL 3.3 context: " << SDL_GetError() << "\n";
                return false;
            }
        }
        return SDL_GL_MakeCurrent(window, context) == 0;
    }

    bool HasGlContext() const override { return context != nullptr; }

    void SwapBuffers() override {
        if (window && context) SDL_GL_SwapWindow(window);
    }

    void SetSwapInterval(int interval) override {
        if (context) SDL_GL_SetSwapInterval(interval);
    }

    bool PollEvent(Event& event) override {
        // One SDL event may add nothing, as a key release does, so the loop goes on until
        // something is queued or SDL has no more. Typed text "ab" queues two Char events, and the
        // second is returned by the next call without asking SDL.
        while (pending.empty()) {
            if (!videoStarted) return false;
            SDL_Event e;
            if (!SDL_PollEvent(&e)) return false;
            Translate(e);
        }
        // Moved, so the path list of a file drop isn't copied.
        event = std::move(pending.front());
        pending.pop_front();
        return true;
    }

    bool GetKeyboardState(uint8_t state[256]) override {
        std::fill(state, state + 256, 0);
        // Before the video starts, the keyboard counts as readable with all keys up, so this is a
        // success and not a failure.
        if (!videoStarted) return true;
        int count = 0;
        const Uint8* keys = SDL_GetKeyboardState(&count);
        if (!keys) return false;
        // SDL's array is indexed by physical key and changes as events are pumped, so the result
        // is as fresh as the last pump.
        for (int sc = 0; sc < count; ++sc) {
            if (!keys[sc]) continue;
            int vk = VkFromScancode(static_cast<SDL_Scancode>(sc));
            // Bits are set and not cleared here, so a released keypad Enter can't undo a held main
            // Enter that has the same code.
            if (vk > 0 && vk < 256) state[vk] = 0x80;
        }
        // SDL has no scancode for a generic Shift, Ctrl or Alt, so these are derived after the
        // loop has filled both sides.
        auto merge = [&](int generic, int left, int right) {
            if ((state[left] | state[right]) & 0x80) state[generic] = 0x80;
        };
        merge(Vk::Shift, Vk::LShift, Vk::RShift);
        merge(Vk::Control, Vk::LControl, Vk::RControl);
        merge(Vk::Menu, Vk::LMenu, Vk::RMenu);
        // Windows gives mouse buttons virtual-key codes too, so they share the table with the
        // keys.
        Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
        if (buttons & SDL_BUTTON(SDL_BUTTON_LEFT)) state[Vk::LButton] = 0x80;
        if (buttons & SDL_BUTTON(SDL_BUTTON_RIGHT)) state[Vk::RButton] = 0x80;
        if (buttons & SDL_BUTTON(SDL_BUTTON_MIDDLE)) state[Vk::MButton] = 0x80;
        if (buttons & SDL_BUTTON(SDL_BUTTON_X1)) state[Vk::XButton1] = 0x80;
        if (buttons & SDL_BUTTON(SDL_BUTTON_X2)) state[Vk::XButton2] = 0x80;
        return true;
    }

    void ShowCursor(bool show) override {
        if (videoStarted) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    }

    bool IsWindowActive() override {
        return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    }

    void GetCursorPos(int& x, int& y) override {
        x = y = 0;
        if (videoStarted) SDL_GetMouseState(&x, &y);
    }

    void SetCursorPos(int x, int y) override {
        // SDL reports a warp as mouse motion, so a MouseMove event may follow this call.
        if (window) SDL_WarpMouseInWindow(window, x, y);
    }

    // SFML refreshes its joystick state by itself only while one of its own windows polls events.
    // The window here is SDL's, so without this call GetJoystick would keep reading old values.
    void UpdateJoysticks() override { sf::Joystick::update(); }

    JoystickState GetJoystick(int index) override {
        if (index < 0 || index >= kMaxJoysticks || index >= static_cast<int>(sf::Joystick::Count)) return {};
        RawJoystick raw;
        raw.connected = sf::Joystick::isConnected(index);
        if (!raw.connected) return {};
        raw.buttonCount = sf::Joystick::getButtonCount(index);
        // Keeps the loop below inside raw.buttons.
        if (raw.buttonCount > kMaxJoystickButtons) raw.buttonCount = kMaxJoystickButtons;
        for (unsigned b = 0; b < raw.buttonCount; ++b) raw.buttons[b] = sf::Joystick::isButtonPressed(index, b);
        for (int a = 0; a < AxisCount; ++a) {
            // The cast relies on JoystickAxis having the same order as SFML's enum; reordering
            // either would mix up the axes.
            auto axis = static_cast<sf::Joystick::Axis>(a);
            raw.hasAxis[a] = sf::Joystick::hasAxis(index, axis);
            raw.axes[a] = raw.hasAxis[a] ? sf::Joystick::getAxisPosition(index, axis) : 0.0f;
        }
#if defined(__linux__)
        return MapJoystick(raw);
#else
        // The remapping is for the Linux layout, so on other platforms the values pass through as
        // SFML gives them.
        JoystickState state;
        state.connected = true;
        for (unsigned b = 0; b < raw.buttonCount; ++b) state.buttons[b] = raw.buttons[b];
        for (int a = 0; a < AxisCount; ++a) state.axes[a] = raw.axes[a];
        return state;
#endif
    }

private:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    // True between SDL's begin and complete events of a drop, while paths gather in the list
    // below.
    bool dropping = false;
    std::vector<std::string> dropped;
    // Translated events not yet handed out, oldest first.
    std::deque<Event> pending;

    bool StartVideo() {
        // The flag is set after a successful start, so later calls return at once and a failed
        // start is tried again.
        if (videoStarted) return true;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::cout << "SDL could not start its video: " << SDL_GetError() << "\n";
            return false;
        }
        videoStarted = true;
        return true;
    }

    void Push(EventType type) {
        Event e;
        e.type = type;
        pending.push_back(e);
    }

    void Translate(const SDL_Event& e) {
        switch (e.type) {
            // SDL normally sends a quit after the last window is asked to close, so a Destroy and
            // a Quit can both arrive for one click.
            case SDL_QUIT:
                Push(EventType::Quit);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) Push(EventType::Destroy);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Push(EventType::FocusGained);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Push(EventType::FocusLost);
                break;
            case SDL_TEXTINPUT:
                DecodeUtf8(e.text.text, pending);
                break;
            case SDL_KEYDOWN: {
                int vk = VkFromScancode(e.key.keysym.scancode);
                // A repeat is no new press. Noting it would make a key released later in the same
                // pump read as down until the next one.
                if (!e.key.repeat) NoteKeyDown(vk);
                // With either Alt held the key gives no control character: Alt+Enter arrives as
                // SysKeyDown with Vk::Return, not as Char 13.
                if (e.key.keysym.mod & KMOD_ALT) {
                    Event k;
                    k.type = EventType::SysKeyDown;
                    k.key = vk;
                    k.alt = true;
                    pending.push_back(k);
                } else if (vk == Vk::Back || vk == Vk::Tab || vk == Vk::Return || vk == Vk::Escape) {
                    // Control characters, as the Windows character translation gives them.
                    Event c;
                    c.type = EventType::Char;
                    // The codes of these four keys equal their ASCII control characters: 8, 9, 13
                    // and 27. SDL's text input doesn't deliver them. Repeats pass through here, so
                    // a held Backspace keeps producing characters.
                    c.character = static_cast<uint32_t>(vk);
                    pending.push_back(c);
                }
                break;
            }
            case SDL_MOUSEMOTION: {
                Event m;
                m.type = EventType::MouseMove;
                m.x = e.motion.x;
                m.y = e.motion.y;
                pending.push_back(m);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Stays -1 for the extra buttons, which have no number in Event; they can still be
                // read through GetKeyboardState.
                int button = -1;
                if (e.button.button == SDL_BUTTON_LEFT) button = 0;
                if (e.button.button == SDL_BUTTON_RIGHT) button = 1;
                if (e.button.button == SDL_BUTTON_MIDDLE) button = 2;
                if (button < 0) break;
                Event b;
                b.type = EventType::MouseButton;
                b.button = button;
                b.down = e.type == SDL_MOUSEBUTTONDOWN;
                b.x = e.button.x;
                b.y = e.button.y;
                pending.push_back(b);
                break;
            }
            case SDL_MOUSEWHEEL: {
                int delta = e.wheel.y;
                // Undoes the reversed direction of natural scrolling, so -1 marked as flipped
                // becomes 1, away from the user.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
                // Purely horizontal scrolling has no vertical part and gives no event.
                if (delta == 0) break;
                Event w;
                w.type = EventType::MouseWheel;
                w.wheel = delta;
                pending.push_back(w);
                break;
            }
            case SDL_DROPBEGIN:
                // SDL brackets files dropped together with begin and complete, so three files
                // become one DropFiles event with three paths.
                dropping = true;
                dropped.clear();
                break;
            case SDL_DROPFILE:
                if (e.drop.file) {
                    // SDL hands over ownership of the path, so it is copied into the list before
                    // being freed.
                    dropped.push_back(e.drop.file);
                    SDL_free(e.drop.file);
                }
                // A file that comes without a begin event is delivered at once on its own.
                if (!dropping) FlushDrop();
                break;
            case SDL_DROPCOMPLETE:
                dropping = false;
                FlushDrop();
                break;
            default:
                break;
        }
    }

    void FlushDrop() {
        // A drop that brought no files, such as dragged text, produces no event.
        if (dropped.empty()) return;
        Event d;
        d.type = EventType::DropFiles;
        // The swap hands over the paths and leaves the list empty for the next drop.
        d.paths.swap(dropped);
        pending.push_back(std::move(d));
    }
};

}  // namespace

// Takes a plain int so that callers need no SDL type, and checks the range before the cast.
// Scancode 0 is SDL's unknown key.
int VirtualKeyFromScancode(int scancode) {
    if (scancode <= 0 || scancode >= SDL_NUM_SCANCODES) return 0;
    return VkFromScancode(static_cast<SDL_Scancode>(scancode));
}

// Building the object starts nothing in SDL; that waits for the first call that needs video.
std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace Platform
}  // namespace Engine
