/*
 * Exercises the SDL backend with a real window and OpenGL context, where the other platform tests
 * use the fake. The suite switches the whole program to SDL and back to the fake afterwards, so
 * tests that follow are not affected. Input is simulated by pushing events into SDL's own queue
 * and reading the translated ones through PollEvent or a window update. For drawing, the order is
 * window, GL context, GLEW, then the GUI, since each step needs the one before it.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

#include <imgui.h>

#include "Core/CoreEngine.h"
#include "Debug/GuiGlue.h"
#include "Platform/Platform.h"
#include "Platform/SdlBackend.h"
#include "TestSupport.h"
#include "Window/Window.h"

using namespace Engine;

namespace {

// One real SDL window for the whole program (the offscreen driver needs no display).
class RealWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Platform::UseSdlBackend(); }
    static void TearDownTestSuite() { Platform::UseFakeBackend(); }

    // Opening a window queues events of its own. Throwing them away first leaves the queue to what
    // the test pushes.
    static void Drain() {
        Platform::Event e;
        while (Platform::PollEvent(e)) {
        }
    }
};

}  // namespace

TEST_F(RealWindow, OpensOffscreenWithGl33Context) {
    ASSERT_TRUE(Platform::CreateGameWindow("Quillo test", 320, 200));
    ASSERT_TRUE(Platform::HasWindow());
    ASSERT_TRUE(Platform::CreateGlContext());
    EXPECT_TRUE(Platform::HasGlContext());
    // Has to be set before glewInit, because some GLEW versions otherwise leave function pointers
    // unloaded in a core profile context.
    glewExperimental = GL_TRUE;
    GLenum err = glewInit();
    EXPECT_TRUE(err == GLEW_OK || err == 4) << err;  // 4: no GLX display under offscreen
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Joins the version into one number, so 4.6 gives 46 and passes while 3.2 gives 32 and fails.
    EXPECT_GE(major * 10 + minor, 33);
    int w = 0, h = 0;
    Platform::GetWindowSize(w, h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 200);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Platform::SwapBuffers();
    // The buffer needs one byte for each of the 256 virtual-key codes.
    uint8_t keys[256];
    EXPECT_TRUE(Platform::GetKeyboardState(keys));
}

TEST_F(RealWindow, WindowSystemOpensAtTheConfiguredSizeAndPumps) {
    QuilloTest::DataSandbox sandbox;
    // The second and third lines come back below as the window's width and height.
    sandbox.Write("Startup/Windows.txt", "Quillo\n640\n360\nfalse\n");
    CoreEngine engine;
    // Both ids start equal, so a later change of nextLevelId can only come from the window system.
    engine.currentLevelId = engine.nextLevelId = 10;
    auto window = std::make_shared<Window>(&engine);
    engine.systems.push_back(window);
    ASSERT_TRUE(window->Load());
    EXPECT_EQ(window->GetWidth(), 640);
    EXPECT_EQ(window->GetHeight(), 360);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(window->Update());
    EXPECT_EQ(engine.nextLevelId, 10);

    // SDL sends this event when the user closes the window. The update has to turn it into a
    // change to the quit level.
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->Update();
    EXPECT_EQ(engine.nextLevelId, kLevelQuit);
    // The resolution table is global, so a selection left in it would carry over to later tests.
    for (auto& row : gResolutions) row.selected = 0;
}

TEST_F(RealWindow, SdlEventsAreTranslated) {
    ASSERT_TRUE(Platform::CreateGameWindow("Quillo test", 320, 200));
    Drain();
    SDL_Event e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -1;
    // With the normal direction the sign is taken as it stands, so -1 must come out negative. A
    // flipped direction would reverse it.
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
    // SDL_Event is a union, so clearing it keeps bytes of the previous event out of the next one.
    e = {};
    e.type = SDL_TEXTINPUT;
    // The last two bytes are one character in UTF-8: 0xC3 0xA9 decodes to (3 << 6) | 0x29 = 0xE9.
    // One SDL text event therefore gives two Char events.
    std::strcpy(e.text.text, "a\xC3\xA9");
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_DROPBEGIN;
    SDL_PushEvent(&e);
    for (const char* path : {"/tmp/one.xml", "/tmp/two.xml"}) {
        e = {};
        e.type = SDL_DROPFILE;
        // SDL expects the receiver to release this string with SDL_free, so it must be allocated
        // by SDL. A pointer to the literal would break that.
        e.drop.file = SDL_strdup(path);
        SDL_PushEvent(&e);
    }
    e = {};
    e.type = SDL_DROPCOMPLETE;
    SDL_PushEvent(&e);

    std::vector<Platform::Event> got;
    Platform::Event out;
    while (Platform::PollEvent(out)) got.push_back(out);
    std::vector<Platform::Event> relevant;
    // Focus changes and mouse moves can come from the window system at any moment, so they are
    // left out of the count.
    for (const auto& g : got)
        if (g.type != Platform::EventType::FocusGained && g.type != Platform::EventType::FocusLost &&
            g.type != Platform::EventType::MouseMove)
            relevant.push_back(g);
    // Six SDL events become four: the wheel, two characters, and one drop that joins both files
    // between begin and complete. It is an ASSERT because the lines below index the vector.
    ASSERT_EQ(relevant.size(), 4u);
    EXPECT_EQ(relevant[0].type, Platform::EventType::MouseWheel);
    EXPECT_LT(relevant[0].wheel, 0);
    EXPECT_EQ(relevant[1].type, Platform::EventType::Char);
    EXPECT_EQ(relevant[1].character, 'a');
    EXPECT_EQ(relevant[2].character, 0xE9u);
    EXPECT_EQ(relevant[3].type, Platform::EventType::DropFiles);
    EXPECT_EQ(relevant[3].paths, (std::vector<std::string>{"/tmp/one.xml", "/tmp/two.xml"}));
}

TEST_F(RealWindow, GuiDrawsWithTheOpenGl3Renderer) {
    ASSERT_TRUE(Platform::CreateGameWindow("Quillo test", 320, 200));
    ASSERT_TRUE(Platform::CreateGlContext());
    glewExperimental = GL_TRUE;
    // The result is not checked, since error 4 is expected under the offscreen driver.
    glewInit();
    ASSERT_TRUE(ImGuiPlatformInit());
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ImGuiPlatformNewFrame());
        ImGui::Begin("Setting");
        ImGui::Text("Master Volume");
        ImGui::End();
        glClear(GL_COLOR_BUFFER_BIT);
        ImGuiPlatformRender();
        Platform::SwapBuffers();
    }
    // GL keeps an error flag until it is read, so one check here covers the calls of both frames.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    ImGuiPlatformShutdown();
    // And again, as a second GUI screen would.
    ASSERT_TRUE(ImGuiPlatformInit());
    ASSERT_TRUE(ImGuiPlatformNewFrame());
    ImGuiPlatformRender();
    ImGuiPlatformShutdown();
}

// Stands outside the fixture because the translation is called without opening a window.
TEST(SdlKeys, ScancodesGiveVirtualKeys) {
    struct Case {
        SDL_Scancode sc;
        int vk;
    };
    // The expected numbers are Windows virtual-key codes. Left and right modifiers stay apart, for
    // example 160 and 161 for Shift, and an unknown scancode gives 0.
    const Case cases[] = {
        {SDL_SCANCODE_1, '1'},           {SDL_SCANCODE_0, '0'},         {SDL_SCANCODE_SPACE, 32},
        {SDL_SCANCODE_RETURN, 13},       {SDL_SCANCODE_ESCAPE, 27},     {SDL_SCANCODE_BACKSPACE, 8},
        {SDL_SCANCODE_TAB, 9},           {SDL_SCANCODE_LEFT, 37},       {SDL_SCANCODE_UP, 38},
        {SDL_SCANCODE_RIGHT, 39},        {SDL_SCANCODE_DOWN, 40},       {SDL_SCANCODE_F1, 112},
        {SDL_SCANCODE_F4, 115},          {SDL_SCANCODE_F5, 116},        {SDL_SCANCODE_F7, 118},
        {SDL_SCANCODE_F8, 119},          {SDL_SCANCODE_F12, 123},       {SDL_SCANCODE_LSHIFT, 160},
        {SDL_SCANCODE_RSHIFT, 161},      {SDL_SCANCODE_LCTRL, 162},     {SDL_SCANCODE_RCTRL, 163},
        {SDL_SCANCODE_LALT, 164},        {SDL_SCANCODE_RALT, 165},      {SDL_SCANCODE_PERIOD, 190},
        {SDL_SCANCODE_MINUS, 189},       {SDL_SCANCODE_SLASH, 191},     {SDL_SCANCODE_SEMICOLON, 186},
        {SDL_SCANCODE_EQUALS, 187},      {SDL_SCANCODE_COMMA, 188},     {SDL_SCANCODE_GRAVE, 192},
        {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220}, {SDL_SCANCODE_RIGHTBRACKET, 221},
        {SDL_SCANCODE_APOSTROPHE, 222},  {SDL_SCANCODE_KP_0, 96},       {SDL_SCANCODE_KP_9, 105},
        {SDL_SCANCODE_DELETE, 46},       {SDL_SCANCODE_PAGEUP, 33},     {SDL_SCANCODE_PAGEDOWN, 34},
        {SDL_SCANCODE_HOME, 36},         {SDL_SCANCODE_END, 35},        {SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::VirtualKeyFromScancode(c.sc), c.vk) << c.sc;
    // Letters without a keyboard layout fall back to their US position.
    int w = Platform::VirtualKeyFromScancode(SDL_SCANCODE_W);
    // With a layout present the W position may carry another letter, such as Z on a French
    // keyboard, so the test accepts any capital letter.
    EXPECT_TRUE(w >= 'A' && w <= 'Z');
}
