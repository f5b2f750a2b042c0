// The settings screen headless through the GUI glue: volume, fullscreen, resolution and key entries,
// with the controls files of a scratch data tree.
#include <gtest/gtest.h>

#include <filesystem>

#include "Audio/SoundManager.h"
#include "AudioLayer/ClockedBackend.h"
#include "Core/CoreEngine.h"
#include "Core/Utility.h"
#include "Debug/GuiGlue.h"
#include "Game/Level/DevLevels.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/GuiScreen.h"
#include "Game/Shared/Settings.h"
#include "GuiDriver.h"
#include "Input/Input.h"
#include "SceneParts.h"
#include "Serialization/DataFiles.h"
#include "TestSupport.h"
#include "Window/Window.h"

namespace {

using namespace Engine;

// Runs the settings level frame by frame on fake platform and audio backends, then checks what a
// click, drag or typed key leaves behind: the master gain, window state, selected resolution row,
// key bindings and controls files on disk. The fixture builds backends, engine and window in that
// order, and the GUI driver calls level.Update() for its frames, so a test calls Open() to load
// the level before it touches a control. Volume and resolution rows are globals shared with the
// engine. The tests after the fixture call the key-name parser and the controls writer directly,
// with their own scratch trees.
class Settings : public ::testing::Test {
protected:
    QuilloTest::DataSandbox sandbox;
    QuilloTest::CaptureStdout out;
    Platform::FakeBackend* platform = nullptr;
    // Not owned: the factory in SetUp() stores the address here and hands the owning pointer on to
    // the audio layer.
    AudioLayer::FakeBackend* audio = nullptr;
    std::unique_ptr<CoreEngine> engine;
    // Not owned: engine->systems holds the shared pointer once SetUp() has returned, so this must
    // not be used after engine.reset().
    Window* window = nullptr;
    LevelSettings level;
    // Copied while the fixture is constructed, before SetUp() can change the global rows, and put
    // back in TearDown() so that a selection made by one test does not reach the next.
    std::vector<Resolution> savedRows = gResolutions;
    // Declared last and therefore destroyed first, while the level that its callback updates still
    // exists.
    std::unique_ptr<DevTest::GuiDriver> gui;

    void SetUp() override {
        sandbox.CopyFromRepo("Controls");
        // Has to be in place before window->Load(). Tests rely on this start: windowed, with the
        // 1280 x 720 row selected.
        sandbox.Write("Startup/Windows.txt", "Quillo\n1280\n720\nfalse\n");
        QuilloTest::ReleaseKeys();
        platform = &Platform::UseFakeBackend();
        // Audio left over from an earlier test is let go first, so that InitAudio() below takes
        // its backend from this factory and `audio` gets set.
        ReleaseAudio();
        AudioLayer::SelectBackend([this] {
            auto backend = std::make_unique<AudioLayer::FakeBackend>();
            audio = backend.get();
            return backend;
        });
        ASSERT_TRUE(InitAudio());
        StopGuiScreen();  // whatever an earlier test left
        engine = std::make_unique<CoreEngine>();
        auto system = std::make_shared<Window>(engine.get());
        window = system.get();
        ASSERT_TRUE(window->Load());
        engine->systems = {system};
        gui = std::make_unique<DevTest::GuiDriver>(*platform, [this] { level.Update(); });
    }
    void TearDown() override {
        // The level is unloaded while its engine still exists; the backends are switched back
        // after the engine is gone.
        level.Unload();
        engine.reset();
        gResolutions = savedRows;
        ReleaseAudio();
        // The factory captured `this`, so it must not stay selected after the fixture is
        // destroyed.
        AudioLayer::SelectBackend(nullptr);
        Platform::UseSdlBackend();
    }
    void Open() {
        level.Load();
        gui->Frame(2);
    }
    // Both indices count from zero: record 0 is player 1, and bindings 0, 2 and 4 are up, left and
    // action. Neither index is checked here, and the binding's value must point at an int32_t.
    int32_t Key(size_t record, size_t binding) {
        return *static_cast<int32_t*>(level.keyRecords[record]->keyBindings[binding].value);
    }
    // Empties the text field being edited.
    void ClearField() {
        // Backspace deletes to the left, so the cursor goes to the end first. Sixteen presses
        // empty a field of up to 16 characters; a longer text would keep its beginning.
        gui->Tap(Vk::End);
        for (int i = 0; i < 16; ++i) gui->Tap(Vk::Back);
    }
    // The controls file read back as a player reads it.
    KeyBindingTable FileKeys(int player) {
        KeyBindingTable keys;
        // A failed load marks the test as failed but does not stop it; the caller then compares
        // whatever the table holds.
        EXPECT_TRUE(LoadControls(player, keys));
        return keys;
    }
    std::vector<std::string> ControlsFolder() {
        std::vector<std::string> names;
        ListDirectory(sandbox.DataPath("Controls"), names);
        return names;
    }
};

TEST_F(Settings, OneControlsWindowPerFileWithTheKeysOfThatFile) {
    Open();
    // ASSERT rather than EXPECT, because the lines below index both records.
    ASSERT_EQ(level.keyRecords.size(), 2u);
    EXPECT_EQ(level.keyRecords[0]->no, 1);
    EXPECT_EQ(level.keyRecords[1]->no, 2);
    EXPECT_EQ(Key(0, 0), 'W');
    EXPECT_EQ(Key(1, 0), Vk::Up);
    EXPECT_EQ(Key(1, 4), 'M');
    EXPECT_NE(ImGui::FindWindowByName("Setting"), nullptr);
    EXPECT_NE(ImGui::FindWindowByName("Controls for player1."), nullptr);
    EXPECT_NE(ImGui::FindWindowByName("Controls for player2."), nullptr);
    EXPECT_EQ(ImGui::FindWindowByName("Controls for player3."), nullptr);
    EXPECT_TRUE(platform->cursorVisible);
}

TEST_F(Settings, AFurtherEntryAddsAWindowWithTheDefaultKeys) {
    // The third window comes from the number of entries in the folder, not from their names. There
    // is no Player3.xml to read, so that window shows the default keys.
    sandbox.Write("Controls/Notes.txt", "not a controls file\n");
    Open();
    ASSERT_EQ(level.keyRecords.size(), 3u);
    const int32_t defaults[] = {'W', 'S', 'A', 'D', 'E'};
    for (size_t b = 0; b < 5; ++b) EXPECT_EQ(Key(2, b), defaults[b]);
    EXPECT_NE(ImGui::FindWindowByName("Controls for player3."), nullptr);
}

TEST_F(Settings, ARestartShowsEachPlayersWindowOnce) {
    Open();
    // F7: the level is loaded again without an unload in between.
    level.Free();
    level.Load();
    gui->Frame(2);
    // A second load that appended to the old records would give four here.
    EXPECT_EQ(level.keyRecords.size(), 2u);
    EXPECT_EQ(ImGui::FindWindowByName("Controls for player3."), nullptr);
}

TEST_F(Settings, EveryFrameIsEndedWithoutARenderer) {
    Open();
    for (int i = 0; i < 5; ++i) {
        gui->Frame();
        EXPECT_FALSE(GuiFrameOpen());
        // ImGui sets FrameCountEnded when a frame is ended, so the two counts agree only if the
        // newest frame was closed too.
        EXPECT_EQ(ImGui::GetCurrentContext()->FrameCountEnded, ImGui::GetFrameCount());
    }
}

TEST_F(Settings, DraggingTheVolumeSetsTheMasterVolumeAndTheMuteGivesItBack) {
    Open();
    const ImVec2 at = gui->Locate("Setting", "##MasterVolume");
    // A negative x is taken to mean that the slider was not found.
    ASSERT_GE(at.x, 0.0f);
    gui->Drag(at.x, at.y, -120.0f, 20);
    // The exact value depends on the slider's width in pixels, so only a range is checked here;
    // the gain must then match the setting exactly, for example 70 gives 0.70.
    EXPECT_LT(gMasterVolumeSetting, 100);
    EXPECT_GT(gMasterVolumeSetting, 30);
    EXPECT_FLOAT_EQ(audio->MasterGain(), gMasterVolumeSetting / 100.0f);

    // The engine's frame mute: silence while another window is active, the setting when back.
    ASSERT_TRUE(MuteMasterForFocus(false));
    EXPECT_FLOAT_EQ(audio->MasterGain(), 0.0f);
    ASSERT_TRUE(MuteMasterForFocus(true));
    EXPECT_FLOAT_EQ(audio->MasterGain(), gMasterVolumeSetting / 100.0f);
}

TEST_F(Settings, VolumeIsAWholeNumberFrom0To100) {
    Open();
    // Each pair is the value asked for and the value kept: 150 is cut to 100 and -5 raised to 0,
    // and the gain follows the kept value, so 37 gives 0.37.
    const std::pair<int, int> cases[] = {{37, 37}, {0, 0}, {100, 100}, {150, 100}, {-5, 0}};
    for (const auto& [asked, kept] : cases) {
        level.SetVolume(asked);
        EXPECT_EQ(gMasterVolumeSetting, kept) << asked;
        EXPECT_FLOAT_EQ(audio->MasterGain(), kept / 100.0f) << asked;
    }
}

TEST_F(Settings, FullscreenSwitchFlipsOnlyWhenTheOtherChoiceIsMade) {
    Open();
    ASSERT_FALSE(window->fullscreen);
    ASSERT_TRUE(gui->Click("Setting", "No"));
    EXPECT_FALSE(window->fullscreen);
    // "No" was already the current choice, so the click must not reach the platform at all.
    EXPECT_EQ(platform->displayModeCalls, 0);

    ASSERT_TRUE(gui->Click("Setting", "Yes"));
    EXPECT_TRUE(window->fullscreen);
    EXPECT_TRUE(platform->fullscreen);
    // Counted after the switch, so the test does not depend on how many display mode calls one
    // switch takes.
    const int calls = platform->displayModeCalls;
    ASSERT_TRUE(gui->Click("Setting", "Yes"));
    EXPECT_TRUE(window->fullscreen);
    EXPECT_EQ(platform->displayModeCalls, calls);

    ASSERT_TRUE(gui->Click("Setting", "No"));
    EXPECT_FALSE(window->fullscreen);
    EXPECT_FALSE(platform->fullscreen);
}

TEST_F(Settings, ChoosingAResolutionAppliesItAndSelectsOnlyThatRow) {
    Open();
    ASSERT_EQ(gResolutions.size(), 12u);
    ASSERT_EQ(gResolutions[2].selected, 1);  // 1280 x 720 from Windows.txt
    // ImGui builds an item's id from its whole label, so the trailing space belongs to it.
    ASSERT_TRUE(gui->Click("Setting", "1920x1080 16:9 "));
    EXPECT_EQ(platform->requestedWidth, 1920);
    EXPECT_EQ(platform->requestedHeight, 1080);
    // Row 5 is 1920 x 1080. Checking all the rows shows that row 2 lost its mark.
    for (size_t row = 0; row < gResolutions.size(); ++row) EXPECT_EQ(gResolutions[row].selected, row == 5 ? 1 : 0);

    // The selected row again applies it again.
    const int calls = platform->displayModeCalls;
    level.ChooseResolution(5);
    EXPECT_GT(platform->displayModeCalls, calls);
    EXPECT_EQ(gResolutions[5].selected, 1);
}

TEST_F(Settings, ATypedKeyNameBecomesTheKeyAndIsSavedAtOnce) {
    Open();
    ASSERT_TRUE(gui->Click("Controls for player1.", "keyboardUp"));
    ClearField();
    gui->Type("UP");

    // The text goes into the field's buffer first; Return is what turns it into a key and writes
    // the file.
    EXPECT_EQ(Key(0, 0), 'W') << "nothing changes while typing";
    gui->Tap(Vk::Return);
    EXPECT_EQ(Key(0, 0), Vk::Up);
    EXPECT_EQ(FileKeys(1).keyboardUp, Vk::Up);
    EXPECT_EQ(FileKeys(1).keyboardAction, 'E');
    EXPECT_EQ(FileKeys(2).keyboardUp, Vk::Up);  // the other player's file is untouched
    // An exact comparison, so a temporary file left by the save would show up here.
    EXPECT_EQ(ControlsFolder(), (std::vector<std::string>{"Player1.xml", "Player2.xml"}));
}

TEST_F(Settings, ALowerCaseLetterIsThatLettersKey) {
    Open();
    ASSERT_TRUE(gui->Click("Controls for player2.", "keyboardAction"));
    ClearField();
    gui->Type("K");  // arrives as 'k'
    gui->Tap(Vk::Return);
    // Letter keys have the code of the capital letter, so 'k' has to be raised before it is
    // stored.
    EXPECT_EQ(Key(1, 4), 'K');
    EXPECT_EQ(FileKeys(2).keyboardAction, 'K');
}

TEST_F(Settings, AnEmptyOrUnknownEntryIsRefusedAndTheOldKeyKept) {
    Open();
    // Kept to show at the end that refused entries did not rewrite the file.
    const std::string before = sandbox.Read("Controls/Player1.xml");
    ASSERT_TRUE(gui->Click("Controls for player1.", "keyboardLeft"));
    ClearField();
    gui->Tap(Vk::Return);
    EXPECT_EQ(Key(0, 2), 'A');
    EXPECT_NE(out.Text().find("no key typed"), std::string::npos) << out.Text();

    // A single digit names a key but "38" does not, and "Upp" shows that beginning with a known
    // name is not enough.
    for (const char* entry : {"zz", "38", "Upp"}) {
        EXPECT_FALSE(level.ApplyKeyEntry(0, 2, entry)) << entry;
        EXPECT_EQ(Key(0, 2), 'A') << entry;
        EXPECT_NE(out.Text().find(std::string("\"") + entry + "\" names no key"), std::string::npos) << entry;
    }
    EXPECT_EQ(sandbox.Read("Controls/Player1.xml"), before);
}

TEST_F(Settings, AKeyThatCannotBeSavedIsNotTaken) {
    Open();
    // The folder goes after the level has read its keys, so the change fails at the write. The
    // binding in memory must then stay 'W', in step with what was last saved.
    std::filesystem::remove_all(sandbox.DataPath("Controls"));
    EXPECT_FALSE(level.ApplyKeyEntry(0, 0, "Up"));
    EXPECT_EQ(Key(0, 0), 'W');
    EXPECT_NE(out.Text().find("could not be written"), std::string::npos) << out.Text();
}

TEST_F(Settings, BackGoesToTheMenuAndLeavingHidesTheCursor) {
    Open();
    // Both ids start at the settings level, so the menu id found below must come from the Back
    // button.
    engine->nextLevelId = engine->currentLevelId = LevelSettings::kLevelId;
    ASSERT_TRUE(gui->Click("Setting", "Back"));
    EXPECT_EQ(engine->nextLevelId, LevelIdFromName("LEVEL_MENU"));
    EXPECT_TRUE(platform->cursorVisible);
    // TearDown() unloads the level again, so Unload() has to cope with a second call.
    level.Unload();
    EXPECT_FALSE(platform->cursorVisible);
    EXPECT_FALSE(ImGuiPlatformStarted());
}

// ---- key entries and the controls writer ----

TEST(KeyEntry, NamesLettersAndDigitsBecomeKeyCodes) {
    // Case and surrounding spaces do not matter, and "Num 4" is the keypad key, which has a
    // different code from the digit '4'.
    const std::pair<const char*, int32_t> cases[] = {
        {"w", 'W'},           {"W", 'W'},         {"7", '7'},        {"up", Vk::Up},     {"Left", Vk::Left},
        {" space ", Vk::Space}, {"page up", Vk::Prior}, {".", Vk::OemPeriod}, {"-", Vk::OemMinus},
        {"f5", Vk::F5},       {"Num 4", Vk::Numpad0 + 4}, {"shift", Vk::Shift}, {"enter", Vk::Return},
    };
    for (const auto& [entry, code] : cases) {
        int32_t got = 0;
        std::string problem;
        EXPECT_TRUE(KeyCodeFromEntry(entry, got, problem)) << entry;
        EXPECT_EQ(got, code) << entry;
        EXPECT_EQ(KeyCodeFromEntry(KeyEntryName(code), got, problem), true) << code;
        EXPECT_EQ(got, code) << "the shown name reads back as the key: " << KeyEntryName(code);
    }
    for (const char* entry : {"", "   ", "zz", "wq", "38", "F25"}) {
        // A refused entry must leave the output alone, so it starts at a value that can be
        // recognised afterwards.
        int32_t got = 5;
        std::string problem;
        EXPECT_FALSE(KeyCodeFromEntry(entry, got, problem)) << entry;
        EXPECT_EQ(got, 5) << entry;
        EXPECT_FALSE(problem.empty()) << entry;
    }
}

TEST(ControlsWriter, WritesTheBindingsKeepsOtherElementsAndLeavesNoTemporaryFile) {
    QuilloTest::DataSandbox sandbox;
    sandbox.Write("Controls/Player1.xml",
                  "<Keys>\n    <int name=\"keyboardUp\">87</int>\n    <note name=\"comment\">mine</note>\n</Keys>\n");
    KeyBindingTable keys;
    keys.keyboardUp = Vk::Up;
    keys.keyboardAction = 'Q';
    ASSERT_TRUE(SaveControls(1, keys));
    KeyBindingTable read;
    // A fresh table already holds 'S' here. Zeroing it means that the 'S' found below was read
    // from the file.
    read.keyboardDown = 0;
    ASSERT_TRUE(LoadControls(1, read));
    EXPECT_EQ(read.keyboardUp, Vk::Up);
    EXPECT_EQ(read.keyboardDown, 'S');
    EXPECT_EQ(read.keyboardAction, 'Q');
    const std::string text = sandbox.Read("Controls/Player1.xml");
    EXPECT_NE(text.find("<Keys>"), std::string::npos) << text;
    EXPECT_NE(text.find("mine"), std::string::npos) << text;
    // The old file had no such element, so the writer had to add it; 81 is the code of 'Q'.
    EXPECT_NE(text.find("<int name=\"keyboardAction\">81</int>"), std::string::npos) << text;
    EXPECT_FALSE(sandbox.Exists("Controls/Player1.xml.tmp"));

    // A broken file is replaced by a whole one; a missing one is made.
    sandbox.Write("Controls/Player2.xml", "<Controls><int name=");
    ASSERT_TRUE(SaveControls(2, keys));
    ASSERT_TRUE(SaveControls(3, keys));
    for (int player : {2, 3}) {
        KeyBindingTable again;
        ASSERT_TRUE(LoadControls(player, again));
        EXPECT_EQ(again.keyboardAction, 'Q') << player;
    }
}

TEST(ControlsWriter, AFailedWriteSaysSoAndLeavesNothingBehind) {
    QuilloTest::DataSandbox sandbox;
    sandbox.Write("Startup/Level.txt", "LEVEL_QUIT\n");  // a data tree without a Controls folder
    QuilloTest::CaptureStdout out;
    KeyBindingTable keys;
    EXPECT_FALSE(SaveControls(1, keys));
    EXPECT_NE(out.Text().find("Controls file"), std::string::npos) << out.Text();
    // The writer reports the missing folder and does not create it.
    EXPECT_FALSE(sandbox.Exists("Controls"));
}

}  // namespace
