/*
 * Feeds events through the fake platform backend into Window and checks the results: messages sent
 * to the engine's systems, the level id that ends the game, parsed settings, and the size and mode
 * the backend is left in. The event tests place a Window and a recording system in one CoreEngine,
 * inject events, call Update and read the recorded messages. The loading tests write a settings
 * file into a sandbox and call Load on a Window that has no engine. Backend, resolution table and
 * wheel direction are global, so the fixtures set the ones they depend on before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/CoreEngine.h"
#include "Core/Message.h"
#include "Input/Input.h"
#include "Platform/Platform.h"
#include "Platform/VirtualKeys.h"
#include "TestSupport.h"
#include "Window/Window.h"

using namespace Engine;
using Platform::Event;
using Platform::EventType;

namespace {

// Values copied out of one message, since the spy receives it by reference. Position and button
// stay at 0, 0 and -1 unless it is a mouse message, and path stays empty unless it is a file
// message.
struct Seen {
    std::string text;
    float x = 0, y = 0;
    int button = -1;
    std::string path;
};

class SpySystem : public System {
    QUILLO_SYSTEM(SpySystem, 9, "SPY")
public:
    explicit SpySystem(CoreEngine* e = nullptr) : System(e) {}
    std::vector<Seen> seen;
    void HandleMessage(const Message& message) override {
        Seen s;
        s.text = message.text;
        if (auto* mouse = dynamic_cast<const MouseMessage*>(&message)) {
            s.x = mouse->x;
            s.y = mouse->y;
            s.button = mouse->button;
        }
        if (auto* file = dynamic_cast<const FileMessage*>(&message)) s.path = file->path;
        seen.push_back(s);
    }
};

// The table outlives a single test, so a row left selected would change the size that
// ApplyResolution(0, 0) picks in the next one.
void ClearSelection() {
    for (auto& row : gResolutions) row.selected = 0;
}

class WindowFixture : public ::testing::Test {
protected:
    Platform::FakeBackend* fake = nullptr;
    std::unique_ptr<CoreEngine> engine;
    std::shared_ptr<Window> window;
    std::shared_ptr<SpySystem> spy;

    void SetUp() override {
        fake = &Platform::UseFakeBackend();
        ClearSelection();
        // A wheel turn sets 0 or 1, so 2 lets a test see that the direction was not touched.
        gWheelDirection = 2;
        engine = std::make_unique<CoreEngine>();
        // 10 is the neutral id the tests compare against; a quit shows as nextLevelId becoming
        // kLevelQuit.
        engine->currentLevelId = engine->nextLevelId = 10;
        window = std::make_shared<Window>(engine.get());
        spy = std::make_shared<SpySystem>(engine.get());
        engine->systems.push_back(window);
        engine->systems.push_back(spy);
    }
    void TearDown() override {
        // The engine goes first, while the backend it ran on is still installed.
        engine.reset();
        ClearSelection();
        Platform::UseFakeBackend();
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& s : spy->seen) texts.push_back(s.text);
        return texts;
    }
};

// Fields other than the type keep Event's defaults, so each test sets just the ones that matter to
// it.
Event Make(EventType type) {
    Event e;
    e.type = type;
    return e;
}

}  // namespace

// Each event as the window procedure turns it into engine messages.
TEST_F(WindowFixture, EventsBecomeMessages) {
    struct Case {
        const char* name;
        Event event;
        std::vector<std::string> texts;
        bool quits;
    };
    Event charA = Make(EventType::Char);
    charA.character = 65;
    Event charE = Make(EventType::Char);
    charE.character = 0xE9;
    Event altF4 = Make(EventType::SysKeyDown);
    altF4.key = Vk::F4;
    altF4.alt = true;
    Event f4NoAlt = Make(EventType::SysKeyDown);
    f4NoAlt.key = Vk::F4;
    Event altX = Make(EventType::SysKeyDown);
    altX.key = 'X';
    altX.alt = true;
    Event drop = Make(EventType::DropFiles);
    drop.paths = {"/tmp/first level.xml", "/tmp/second.xml"};
    Event emptyDrop = Make(EventType::DropFiles);
    Event middle = Make(EventType::MouseButton);
    middle.button = 2;
    middle.down = true;

    // Destroy and Alt+F4 expect LEVEL_QUIT twice, once for the event itself and once after the
    // queue is empty, while Quit and F4 without Alt expect it once. Characters travel as decimal
    // text, so 0xE9 arrives as "233". A drop of two files gives one "File" message, and an empty
    // drop gives none.
    const std::vector<Case> cases = {
        {"close", Make(EventType::Destroy), {"LEVEL_QUIT", "LEVEL_QUIT"}, true},
        {"quit", Make(EventType::Quit), {"LEVEL_QUIT"}, true},
        {"alt+f4", altF4, {"LEVEL_QUIT", "LEVEL_QUIT"}, true},
        {"f4 as system key without alt", f4NoAlt, {"LEVEL_QUIT"}, true},
        {"other system key", altX, {}, false},
        {"character", charA, {"65"}, false},
        {"non-ascii character", charE, {"233"}, false},
        {"drop", drop, {"File"}, false},
        {"empty drop", emptyDrop, {}, false},
        {"middle button", middle, {}, false},
        {"focus", Make(EventType::FocusLost), {}, false},
    };
    for (const auto& c : cases) {
        // All rows share one window and engine, so messages and level id are reset here; otherwise
        // the first quit would make later rows look like quits too.
        spy->seen.clear();
        engine->nextLevelId = 10;
        fake->InjectEvent(c.event);
        // Update returns true for the closing events as well: the request to quit travels through
        // nextLevelId, not through the return value.
        ASSERT_TRUE(window->Update());
        EXPECT_EQ(Texts(), c.texts) << c.name;
        // Compares two booleans, so a row also fails when it quits without being expected to.
        EXPECT_EQ(engine->nextLevelId == kLevelQuit, c.quits) << c.name;
    }
}

TEST_F(WindowFixture, DropForwardsOnlyTheFirstPathWhole) {
    Event drop = Make(EventType::DropFiles);
    // The non-ASCII letter makes the comparison fail if the path is cut or converted on its way to
    // the message.
    drop.paths = {"/home/elfe/Données/Level1.xml", "/tmp/b.xml"};
    fake->InjectEvent(drop);
    window->Update();
    ASSERT_EQ(spy->seen.size(), 1u);
    EXPECT_EQ(spy->seen[0].path, "/home/elfe/Données/Level1.xml");
}

TEST_F(WindowFixture, MouseMovesAndButtonsCarryPositionAndCode) {
    Event move = Make(EventType::MouseMove);
    move.x = 321;
    move.y = 123;
    fake->InjectEvent(move);
    struct Btn {
        int button;
        bool down;
        int code;
    };
    // A press is the button number plus 256 and a release is the bare number, so button 1 gives 1
    // + 256 = 257 when pressed and 1 when released.
    const Btn buttons[] = {{0, true, 256}, {0, false, 0}, {1, true, 257}, {1, false, 1}};
    for (const auto& b : buttons) {
        Event e = Make(EventType::MouseButton);
        e.button = b.button;
        e.down = b.down;
        e.x = 999;  // the stored move position is what is sent
        fake->InjectEvent(e);
    }
    window->Update();
    EXPECT_EQ(window->mouseX, 321);
    EXPECT_EQ(window->mouseY, 123);
    // One message for the move and four for the buttons, in the order injected, which is why the
    // loop below reads at i + 1.
    ASSERT_EQ(spy->seen.size(), 5u);
    EXPECT_EQ(spy->seen[0].text, "Mouse");
    EXPECT_FLOAT_EQ(spy->seen[0].x, 321.0f);
    EXPECT_FLOAT_EQ(spy->seen[0].y, 123.0f);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(spy->seen[i + 1].text, "MouseEvent");
        EXPECT_EQ(spy->seen[i + 1].button, buttons[i].code);
        EXPECT_FLOAT_EQ(spy->seen[i + 1].x, 321.0f);
    }
}

TEST_F(WindowFixture, WheelNotchesSetTheDirection) {
    struct Case {
        std::vector<int> notches;
        int expected;
    };
    // The sign of a notch decides and its size does not: negative gives 0, positive gives 1, and
    // zero leaves the starting 2. With several notches in one Update the last one wins, so {1, -3}
    // ends at 0.
    const Case cases[] = {{{-1}, 0}, {{2}, 1}, {{-1, 1}, 1}, {{1, -3}, 0}, {{0}, 2}};
    for (const auto& c : cases) {
        gWheelDirection = 2;
        for (int n : c.notches) {
            Event e = Make(EventType::MouseWheel);
            e.wheel = n;
            fake->InjectEvent(e);
        }
        window->Update();
        EXPECT_EQ(gWheelDirection, c.expected);
    }
    // The wheel works through the global alone and sends no message.
    EXPECT_TRUE(spy->seen.empty());
}

TEST_F(WindowFixture, InactiveWindowLeavesEventsWaiting) {
    // While inactive, Update still reports success but takes nothing from the queue, so the Quit
    // is handled on the first Update after reactivation.
    window->active = false;
    fake->InjectEvent(Make(EventType::Quit));
    EXPECT_TRUE(window->Update());
    EXPECT_EQ(engine->nextLevelId, 10);
    window->active = true;
    window->Update();
    EXPECT_EQ(engine->nextLevelId, kLevelQuit);
}

TEST_F(WindowFixture, CloseQuitsAfterTheOtherWaitingEvents) {
    // Destroy is queued ahead of the character on purpose. Its own LEVEL_QUIT comes first, then
    // "66", and the closing LEVEL_QUIT waits until the queue has been drained. The second Update
    // must stay silent, which shows that the pending close is used up once.
    fake->InjectEvent(Make(EventType::Destroy));
    Event c = Make(EventType::Char);
    c.character = 66;
    fake->InjectEvent(c);
    window->Update();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"LEVEL_QUIT", "66", "LEVEL_QUIT"}));
    spy->seen.clear();
    window->Update();
    EXPECT_TRUE(spy->seen.empty());
}

// ---- "Windows.txt" ----

TEST(WindowSettingsParse, Lines) {
    struct Case {
        std::vector<std::string> lines;
        int width, height;
        bool fullscreen;
    };
    // Fullscreen needs the exact word "true", so "True" and "true " both count as false. Sizes
    // accept leading blanks and trailing text, so " 800px" reads as 800. A size that is not a
    // number, is negative or is too large becomes 0, as does a missing line; 40000 is already too
    // large.
    const Case cases[] = {
        {{"Quillo", "1280", "720", "true"}, 1280, 720, true},
        {{"Quillo", "1280", "720", "True"}, 1280, 720, false},
        {{"Quillo", "1280", "720", "true "}, 1280, 720, false},
        {{"Quillo", "1280", "720"}, 1280, 720, false},
        {{"Quillo", "abc", "720", "false"}, 0, 720, false},
        {{"Quillo", "0", "720"}, 0, 720, false},
        {{"Quillo", "-640", "720"}, 0, 720, false},
        {{"Quillo", "99999999999999999999", "720"}, 0, 720, false},
        {{"Quillo", "40000", "720"}, 0, 720, false},
        {{"Quillo", " 800px", "600"}, 800, 600, false},
        {{"Quillo", "800"}, 800, 0, false},
        {{}, 0, 0, false},
    };
    for (const auto& c : cases) {
        WindowSettings s = Window::ParseSettings(c.lines);
        // The width line labels a failure; the size check keeps the row without lines from reading
        // past its end.
        EXPECT_EQ(s.width, c.width) << (c.lines.size() > 1 ? c.lines[1] : "");
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.fullscreen, c.fullscreen);
    }
}

TEST(WindowSettingsParse, TitleIsCutAt127Characters) {
    // A title of exactly 127 characters passes unchanged, and the next check adds three more to
    // show that the surplus is dropped.
    std::string exact(127, 't');
    EXPECT_EQ(Window::ParseSettings({exact, "1", "1"}).title, exact);
    EXPECT_EQ(Window::ParseSettings({exact + "xyz", "1", "1"}).title, exact);
    // Multi-byte characters count as one and are never split.
    std::string snow;
    for (int i = 0; i < 130; ++i) snow += "\xE2\x9D\x84";  // U+2744
    std::string cut = Window::ParseSettings({snow, "1", "1"}).title;
    // The limit counts characters, not bytes: 130 snowflakes of 3 bytes make 390 bytes, and 127 of
    // them leave 381.
    EXPECT_EQ(cut.size(), 127u * 3);
}

TEST(WindowSettingsParse, TitleKeepsNoBrokenBytesOrControlCharacters) {
    // 0x01 and 0x7F are control characters and 0xFF cannot occur in UTF-8, so all three vanish
    // while the text around them stays.
    EXPECT_EQ(Window::ParseSettings({"Toy\x01 Work\xFFshop\x7F", "1", "1"}).title, "Toy Workshop");
    EXPECT_EQ(Window::ParseSettings({"Caf\xC3\xA9", "1", "1"}).title, "Caf\xC3\xA9");
    // These two bytes begin a three-byte character whose last byte is absent, so both are dropped
    // and the space before them is kept.
    EXPECT_EQ(Window::ParseSettings({"cut \xE2\x9D", "1", "1"}).title, "cut ");
}

class WindowLoad : public ::testing::Test {
protected:
    QuilloTest::DataSandbox sandbox;
    Platform::FakeBackend* fake = nullptr;
    void SetUp() override {
        fake = &Platform::UseFakeBackend();
        ClearSelection();
    }
    void TearDown() override {
        ClearSelection();
        Platform::UseFakeBackend();
    }
};

TEST_F(WindowLoad, OpensTheConfiguredWindowAndSelectsItsRow) {
    // Windows line ends: the title comparison below would fail if the carriage return stayed
    // attached.
    sandbox.Write("Startup/Windows.txt", "Santa's Workshop\r\n1280\r\n720\r\nfalse\r\n");
    Window window;
    ASSERT_TRUE(window.Load());
    EXPECT_TRUE(fake->windowCreated);
    EXPECT_EQ(fake->title, "Santa's Workshop");
    EXPECT_EQ(fake->width, 1280);
    EXPECT_EQ(fake->height, 720);
    EXPECT_FALSE(window.fullscreen);
    // 1280x720 is the row at index 2, and exactly that row may be marked.
    for (size_t i = 0; i < gResolutions.size(); ++i) EXPECT_EQ(gResolutions[i].selected, i == 2 ? 1 : 0) << i;
    EXPECT_EQ(window.GetWidth(), 1280);
    EXPECT_EQ(window.GetHeight(), 720);
}

TEST_F(WindowLoad, FullscreenWordOnlyMarksTheState) {
    // 1000x700 is not in the table, so no row gets selected. The word "true" sets the window's own
    // flag, but Load does not ask the backend for a display mode change.
    sandbox.Write("Startup/Windows.txt", "Q\n1000\n700\ntrue\n");
    Window window;
    ASSERT_TRUE(window.Load());
    EXPECT_TRUE(window.fullscreen);
    EXPECT_FALSE(fake->fullscreen);
    EXPECT_EQ(fake->displayModeCalls, 0);
    for (const auto& row : gResolutions) EXPECT_EQ(row.selected, 0);
}

TEST_F(WindowLoad, BadSizesFailWithoutAWindow) {
    // In order: zero width, negative height, width that is not a number, missing height, empty
    // file, and a height too large to accept.
    const char* files[] = {"Q\n0\n720\n", "Q\n1280\n-5\n", "Q\nwide\n720\n", "Q\n1280\n", "",
                           "Q\n1280\n99999999999\n"};
    for (const char* text : files) {
        sandbox.Write("Startup/Windows.txt", text);
        // A new capture for each file, so an error printed for an earlier one cannot satisfy the
        // check.
        QuilloTest::CaptureStdout out;
        Window window;
        EXPECT_FALSE(window.Load()) << text;
        EXPECT_NE(out.Text().find("ERROR::INITIALIZE::WINDOWRESOLUTION"), std::string::npos) << text;
        EXPECT_FALSE(fake->windowCreated) << text;
    }
}

TEST_F(WindowLoad, MissingFileFails) {
    // The sandbox starts without a Windows.txt, and loading then ends in the same error as a bad
    // size.
    QuilloTest::CaptureStdout out;
    Window window;
    EXPECT_FALSE(window.Load());
    EXPECT_NE(out.Text().find("ERROR::INITIALIZE::WINDOWRESOLUTION"), std::string::npos);
}

TEST_F(WindowLoad, FailedCreationReportsBothContexts) {
    sandbox.Write("Startup/Windows.txt", "Q\n800\n600\n");
    fake->createWindowResult = false;
    QuilloTest::CaptureStdout out;
    Window window;
    EXPECT_FALSE(window.Load());
    std::string text = out.Text();
    size_t create = text.find("ERROR::WINDOW::CREATE");
    size_t init = text.find("ERROR::WINDOW::INITIALIZE");
    ASSERT_NE(create, std::string::npos);
    ASSERT_NE(init, std::string::npos);
    // The failed creation is printed first and the initialization that depended on it second.
    EXPECT_LT(create, init);
}

// ---- Fullscreen and resolutions ----

TEST_F(WindowLoad, LeavingFullscreenWithoutASelectedRowReturnsToTheConfiguredSize) {
    sandbox.Write("Startup/Windows.txt", "Q\n1000\n700\n");
    Window window;
    ASSERT_TRUE(window.Load());
    EXPECT_TRUE(window.ToggleFullscreen());
    // Zeros mean that no size is given: the selected row is used or, with none selected as here,
    // the 1000x700 from the file. The toggle comes first because this call applies the new mode to
    // the backend.
    window.ApplyResolution(0, 0);
    EXPECT_TRUE(window.fullscreen);
    EXPECT_TRUE(fake->fullscreen);
    EXPECT_EQ(fake->requestedWidth, 1000);
    EXPECT_EQ(fake->requestedHeight, 700);
    EXPECT_EQ(fake->width, 1000);
    EXPECT_EQ(fake->height, 700);
    EXPECT_EQ(fake->swapInterval, 1);

    EXPECT_TRUE(window.ToggleFullscreen());
    window.ApplyResolution(0, 0);
    EXPECT_FALSE(window.fullscreen);
    EXPECT_FALSE(fake->fullscreen);
    EXPECT_EQ(fake->requestedWidth, 1000);
    EXPECT_EQ(fake->requestedHeight, 700);
    EXPECT_EQ(window.GetWidth(), 1000);
    EXPECT_EQ(window.GetHeight(), 700);
}

TEST_F(WindowLoad, ResolutionStateMachine) {
    sandbox.Write("Startup/Windows.txt", "Q\n1280\n720\n");
    Window window;
    ASSERT_TRUE(window.Load());

    // The settings screen picks row 1 (640x360) in windowed mode.
    window.ApplyResolution(gResolutions[0].width, gResolutions[0].height);
    for (auto& row : gResolutions) row.selected = 0;
    // The test marks the row itself, and the later call with zeros takes 640x360 from this mark.
    gResolutions[0].selected = 1;
    EXPECT_EQ(window.GetWidth(), 640);
    EXPECT_EQ(window.GetHeight(), 360);
    EXPECT_FALSE(fake->fullscreen);

    // Fullscreen uses the selected row's size.
    window.ToggleFullscreen();
    window.ApplyResolution(0, 0);
    EXPECT_TRUE(fake->fullscreen);
    EXPECT_EQ(window.GetWidth(), 640);

    // A new row while fullscreen changes the display mode and stays fullscreen.
    window.ApplyResolution(1920, 1080);
    for (auto& row : gResolutions) row.selected = 0;
    // Index 5 is the 1920x1080 row. Moving the mark along with the size matters, as the return to
    // windowed mode reads it again.
    gResolutions[5].selected = 1;
    EXPECT_TRUE(fake->fullscreen);
    EXPECT_EQ(window.GetWidth(), 1920);
    EXPECT_EQ(window.GetHeight(), 1080);

    // Back to windowed at the selected row.
    window.ToggleFullscreen();
    window.ApplyResolution(0, 0);
    EXPECT_FALSE(window.fullscreen);
    EXPECT_FALSE(fake->fullscreen);
    EXPECT_EQ(window.GetWidth(), 1920);
    EXPECT_EQ(window.GetHeight(), 1080);
}

TEST_F(WindowLoad, FailedDisplayChangeIsReportedToTheCaller) {
    sandbox.Write("Startup/Windows.txt", "Q\n1280\n720\n");
    Window window;
    ASSERT_TRUE(window.Load());
    // Set after Load, so that the window opens normally and just the later mode changes are
    // refused.
    fake->displayModeResult = false;
    EXPECT_FALSE(window.ApplyResolution(640, 360));
    // The toggle reports success even now; the refusal shows in ApplyResolution's result, and the
    // width stays at the loaded 1280.
    EXPECT_TRUE(window.ToggleFullscreen());
    EXPECT_EQ(window.GetWidth(), 1280);
}

TEST(Resolutions, TableAsTheSettingsScreenShowsIt) {
    ASSERT_EQ(gResolutions.size(), 12u);
    // The labels are padded to line up: 640x360 gets a second space because it is one character
    // shorter than 1280x800, and "16:9 " ends in a space to match the width of "16:10".
    EXPECT_EQ(gResolutions[0].label, "640x360  16:9 ");
    EXPECT_EQ(gResolutions[5].label, "1920x1080 16:9 ");
    EXPECT_EQ(gResolutions[7].label, "1280x800 16:10");
    EXPECT_EQ(gResolutions[11].width, 2560);
    EXPECT_EQ(gResolutions[11].height, 1600);
}

// ---- Boot ----

TEST(WindowBoot, FullscreenFileTogglesAtStartAndLeavesAtExit) {
    QuilloTest::DataSandbox sandbox;
    auto& fake = Platform::UseFakeBackend();
    ClearSelection();
    sandbox.Write("Startup/Core.txt", "WINDOW\n");
    // Starting on the quit level lets Run finish without a level supplied by the test.
    sandbox.Write("Startup/Level.txt", "LEVEL_QUIT\n");
    sandbox.Write("Startup/Fullscreen.txt", "1\n");
    // The fourth line says false, so the fullscreen state seen after Boot comes from
    // Fullscreen.txt.
    sandbox.Write("Startup/Windows.txt", "Q\n1280\n720\nfalse\n");
    {
        // The inner block ends the engine before the backend is replaced below; the window pointer
        // belongs to the engine and must not be used after it.
        CoreEngine engine;
        ASSERT_TRUE(engine.Boot());
        Window* window = engine.GetSystem<Window>();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->fullscreen);
        EXPECT_TRUE(fake.fullscreen);
        EXPECT_TRUE(engine.Run());
        // Checked between Run and Shutdown, so it is Run that has to leave fullscreen and restore
        // the 1280 width.
        EXPECT_FALSE(window->fullscreen);
        EXPECT_FALSE(fake.fullscreen);
        EXPECT_EQ(fake.width, 1280);
        EXPECT_TRUE(engine.Shutdown());
    }
    ClearSelection();
    Platform::UseFakeBackend();
}
