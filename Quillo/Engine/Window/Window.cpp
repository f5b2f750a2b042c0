/*
 * Creates the game window from a settings file and turns platform events into engine messages.
 * Load parses the file and refuses to go on without a usable size; after that, Update drains the
 * event queue through WindowProc, which keeps the mouse position and hands messages to the engine.
 * When a display change comes without a size, the selected row of the global gResolutions decides,
 * with the configured size as the last resort. A close sets quitPosted, and the quit event itself
 * follows once the queue is empty.
 */
#include "Window/Window.h"

#include <GL/glew.h>

#include <cerrno>
#include <cstdlib>

#include "Core/CoreEngine.h"
#include "Core/Log.h"
#include "Core/Message.h"
#include "Input/Input.h"
#include "Platform/Platform.h"
#include "Platform/VirtualKeys.h"

namespace Engine {

std::vector<Resolution> gResolutions = {
    {"640x360  16:9 ", 0, 640, 360},     {"960x540  16:9 ", 0, 960, 540},
    {"1280x720 16:9 ", 0, 1280, 720},    {"1366x768 16:9 ", 0, 1366, 768},
    {"1600x900 16:9 ", 0, 1600, 900},    {"1920x1080 16:9 ", 0, 1920, 1080},
    {"2560x1440 16:9 ", 0, 2560, 1440},  {"1280x800 16:10", 0, 1280, 800},
    {"1440x900 16:10", 0, 1440, 900},    {"1680x1050 16:10", 0, 1680, 1050},
    {"1920x1200 16:10", 0, 1920, 1200},  {"2560x1600 16:10", 0, 2560, 1600},
};

namespace {

const char* const kWindowsFile = "../Data/Startup/Windows.txt";

// A decimal integer at the start of the text, as atoi reads it; 0 when none or out of range.
int ParseSize(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but leaves it alone on success, so an old ERANGE must be
    // cleared first.
    errno = 0;
    long value = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE) return 0;
    if (value <= 0 || value > Window::kMaxSize) return 0;
    return static_cast<int>(value);
}

// The caption from a title line: at most max characters of valid UTF-8, control characters and
// broken byte sequences left out.
std::string CleanTitle(const std::string& text, size_t max) {
    std::string out;
    size_t count = 0;
    size_t i = 0;
    while (i < text.size() && count < max) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length; a stray continuation byte such as 0x80 gets 0
        // and is dropped.
        size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                     : (lead & 0xF8) == 0xF0 ? 4 : 0;
        // A sequence cut off by the end of the text is refused before its bytes are read, and so
        // are the leads 0xC0 and 0xC1, which could only encode ASCII in two bytes.
        bool valid = length > 0 && i + length <= text.size() && !(length == 2 && lead < 0xC2);
        for (size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!valid) {
            // Only one byte is skipped, so a valid character right after a broken sequence is
            // still found.
            ++i;
            continue;
        }
        if (length > 1 || (lead >= 0x20 && lead != 0x7F)) {
            out.append(text, i, length);
            ++count;
        }
        i += length;
    }
    return out;
}

}  // namespace

WindowSettings Window::ParseSettings(const std::vector<std::string>& lines) {
    // Missing lines read as empty, which gives an empty title, size 0 and no fullscreen.
    auto line = [&](size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    WindowSettings settings;
    settings.title = CleanTitle(line(0), kMaxTitleLength);
    settings.width = ParseSize(line(1));
    settings.height = ParseSize(line(2));
    settings.fullscreen = line(3) == "true";
    return settings;
}

void Window::SelectedResolution(int& width, int& height) {
    width = height = 0;
    for (const auto& row : gResolutions) {
        if (row.selected == 1) {
            width = row.width;
            height = row.height;
            return;
        }
    }
}

bool Window::Load() {
    std::vector<std::string> lines;
    ReadTextLines(kWindowsFile, lines);
    WindowSettings settings = ParseSettings(lines);
    title = settings.title;
    windowWidth = settings.width;
    windowHeight = settings.height;
    // Marking the matching row lets SelectedResolution find the configured size later; a size
    // outside the list marks nothing.
    for (auto& row : gResolutions)
        if (row.width == windowWidth && row.height == windowHeight) row.selected = 1;
    fullscreen = settings.fullscreen;

    if (!CheckResult(windowWidth > 0, "INITIALIZE::WINDOWRESOLUTION")) return false;
    if (!CheckResult(windowHeight > 0, "INITIALIZE::WINDOWRESOLUTION")) return false;

    if (!Platform::CreateGameWindow(title, windowWidth, windowHeight)) {
        CheckResult(false, "WINDOW::CREATE");
        CheckResult(false, "WINDOW::INITIALIZE");
        return false;
    }
    WriteLog("System", "WINDOW::LOAD ... DONE");
    return true;
}

bool Window::Update() {
    // Keys tapped before this pump have been seen for a frame.
    Platform::BeginEventPump();
    if (!active) return true;
    Platform::Event event;
    for (;;) {
        if (Platform::PollEvent(event)) {
            WindowProc(event);
            continue;
        }
        // The flag is cleared before the quit is handled and the loop then polls again, so events
        // that arrive meanwhile are still processed.
        if (!quitPosted) break;
        // The quit message posted by a close comes after everything else waiting.
        quitPosted = false;
        Platform::Event quit;
        quit.type = Platform::EventType::Quit;
        WindowProc(quit);
    }
    return true;
}

bool Window::Unload() {
    if (active) WriteLog("System", "WINDOW::UNLOAD ... DONE");
    return true;
}

void Window::Deliver(Message& message) {
    // The engine given to this window comes first, then the global one; with neither, the message
    // is dropped.
    if (CoreEngine* target = engine ? engine : gCoreEngine) target->DeliverMessage(message);
}

void Window::Deliver(const std::string& text) {
    Message message(text);
    Deliver(message);
}

void Window::WindowProc(const Platform::Event& event) {
    using Platform::EventType;
    switch (event.type) {
        // LEVEL_QUIT goes out at once here and a second time when Update handles the posted quit.
        case EventType::Destroy:
            quitPosted = true;
            Deliver("LEVEL_QUIT");
            break;
        case EventType::Quit:
            Deliver("LEVEL_QUIT");
            break;
        case EventType::Char:
            Deliver(std::to_string(event.character));
            break;
        case EventType::SysKeyDown:
            if (event.key == Vk::F4) {
                if (event.alt) quitPosted = true;
                Deliver("LEVEL_QUIT");
            }
            break;
        case EventType::MouseMove: {
            mouseX = static_cast<int16_t>(event.x);
            mouseY = static_cast<int16_t>(event.y);
            MouseMessage message("Mouse", mouseX, mouseY);
            Deliver(message);
            break;
        }
        case EventType::MouseButton: {
            if (event.button != 0 && event.button != 1) break;
            // 256 marks a press and the low bit is the button: button 1 gives 257 when pressed and
            // 1 when released. The position sent is the one from the last MouseMove.
            uint16_t code = static_cast<uint16_t>((event.down ? 256 : 0) + event.button);
            MouseMessage message("MouseEvent", mouseX, mouseY, code);
            Deliver(message);
            break;
        }
        case EventType::MouseWheel:
            // A wheel value of 0 leaves the last direction in place.
            if (event.wheel < 0) gWheelDirection = 0;
            if (event.wheel > 0) gWheelDirection = 1;
            break;
        case EventType::DropFiles:
            if (!event.paths.empty()) {
                FileMessage message(event.paths.front());
                Deliver(message);
            }
            break;
        case EventType::FocusGained:
        case EventType::FocusLost:
            break;
    }
}

void Window::FallbackSize(int& width, int& height) const {
    // A size counts only as a pair: when either side is not positive, both are replaced.
    if (width > 0 && height > 0) return;
    SelectedResolution(width, height);
    if (width > 0 && height > 0) return;
    // No row chosen: the size "Windows.txt" asked for.
    width = windowWidth;
    height = windowHeight;
}

bool Window::ToggleFullscreen() {
    int width = 0, height = 0;
    // Both are 0 here, so this picks the selected row or else the configured size.
    FallbackSize(width, height);
    fullscreen = !fullscreen;
    Platform::SetDisplayMode(fullscreen, width, height);
    Platform::SetSwapInterval(1);
    return true;
}

bool Window::ApplyResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        width = height = 0;
        FallbackSize(width, height);
    }
    bool ok = Platform::SetDisplayMode(fullscreen, width, height);
    if (Platform::HasGlContext()) {
        int w = 0, h = 0;
        // The viewport follows the size the window really has, which can differ from the requested
        // one.
        Platform::GetWindowSize(w, h);
        glViewport(0, 0, w, h);
    }
    return ok;
}

int Window::GetWidth() const {
    // The real window size wins; before a window exists the answer is the configured width, or
    // 1280 when none was loaded.
    if (Platform::HasWindow()) {
        int w = 0, h = 0;
        Platform::GetWindowSize(w, h);
        return w;
    }
    return windowWidth > 0 ? windowWidth : 1280;
}

int Window::GetHeight() const {
    if (Platform::HasWindow()) {
        int w = 0, h = 0;
        Platform::GetWindowSize(w, h);
        return h;
    }
    return windowHeight > 0 ? windowHeight : 720;
}

}  // namespace Engine
