// The editor level headless through the GUI glue, and its saves in a scratch data tree: name rules,
// round trips, the question before replacing a level, the clear colour, the play switch and the
// references dropped when the level's objects are freed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Core/Utility.h"
#include "Game/Editor/EditorTestGui.h"
#include "Game/Editor/LevelSave.h"
#include "Game/Level/EditorLevels.h"
#include "Game/Shared/DeveloperMenu.h"
#include "Game/Shared/GuiScreen.h"
#include "Game/Shared/LevelIds.h"
#include "Graphics/Graphic.h"
#include "Input/Input.h"
#include "Logic/LogicController.h"
#include "Particles/ParticleController.h"
#include "Physics/Physic.h"
#include "Platform/Platform.h"
#include "Platform/VirtualKeys.h"
#include "Serialization/LevelFile.h"
#include "TestSupport.h"
#include "Window/Window.h"
#include "../game_devtools/GuiDriver.h"

namespace {

using namespace Engine;
using namespace Engine::Editor;

// Checks the editor's saving and its running level against a scratch data tree. The EditorSave
// tests fill an engine with objects and call the save functions directly; the EditorLevel tests
// run the level through a GUI driver and read its state from the global session. Switching to play
// or choosing another level takes effect through a restart, which the fixture's Restart() carries
// out in place of the engine's main loop. This one-object level is the starting file for both
// fixtures, and tests compare it byte for byte to show that a file was not touched.
const char* kOneCrate =
    "<ListOfGameObject>\r\n    <Object>\r\n        <string name=\"Name\">Crate</string>\r\n"
    "        <Transform>\r\n            <float name=\"translationX\">10</float>\r\n"
    "            <float name=\"scaleX\">100</float>\r\n            <float name=\"scaleY\">100</float>\r\n"
    "        </Transform>\r\n        <Sprite/>\r\n    </Object>\r\n</ListOfGameObject>\r\n";

// Lists the whole folder, so comparisons with it also catch stray files that a save might leave.
std::vector<std::string> LevelFolder(const QuilloTest::DataSandbox& sandbox) {
    std::vector<std::string> names;
    ListDirectory(sandbox.DataPath("Level"), names);
    return names;
}

class EditorSave : public ::testing::Test {
protected:
    QuilloTest::DataSandbox sandbox;
    // The save and load functions take no engine argument; they work on the objects of this one
    // while it exists.
    CoreEngine engine;

    void SetUp() override { sandbox.Write("Level/Existing.xml", kOneCrate); }

    std::shared_ptr<GameObject> Add(const std::string& name, float x) {
        auto object = CoreEngine::MakeGameObject(name);
        for (const char* type : {"Transform", "Sprite", "RigidBody", "Door"}) object->AddComponent(type);
        // Each coordinate gets a different value, with y the negative of x, so a mix-up of axes in
        // the file would be noticed after reading back.
        object->GetComponent<Transform>()->translation = Vec3(x, -x, 2.0f);
        object->GetComponent<RigidBody>()->dynamicState = RigidBody::kGhost;
        object->GetComponent<Sprite>()->spriteSource = "Wall";
        engine.objects.push_back(object);
        return object;
    }
};

TEST_F(EditorSave, RefusedNamesWriteNothing) {
    Add("a", 1.0f);
    const std::vector<std::string> before = LevelFolder(sandbox);
    // Separators, "..", a leading dot, white space, a non-ASCII letter and punctuation are all
    // refused. Overwriting is agreed to in the call, so the refusal can come only from the name.
    for (const char* name : {"", "a/b", "a\\b", "..", "../Startup/Level", "a..b", ".hidden", "with space", "tab\t",
                             "caf\xc3\xa9", "semi;colon", "star*"}) {
        // A new capture for each name, so that the message for an earlier name cannot satisfy the
        // check.
        QuilloTest::CaptureStdout out;
        EXPECT_EQ(SaveLevelChecked(name, true), SaveOutcome::BadName) << name;
        EXPECT_NE(out.Text().find("Level not saved"), std::string::npos) << name;
    }
    EXPECT_EQ(LevelFolder(sandbox), before);
    // This is where "../Startup/Level" would have ended up if the name had been joined to the
    // level folder.
    EXPECT_FALSE(sandbox.Exists("Startup/Level.xml"));
    // A single dot inside a name is accepted, unlike the doubled one in "a..b".
    for (const char* name : {"Level1", "ok-name_2", "v1.2"}) EXPECT_TRUE(IsPlainLevelName(name)) << name;
    // One character over the limit.
    EXPECT_FALSE(IsPlainLevelName(std::string(kMaxLevelNameLength + 1, 'a')));
}

TEST_F(EditorSave, SavedLevelReadsBackToTheSameObjects) {
    Add("first", 5.0f);
    Add("second", 7.5f);
    ASSERT_EQ(SaveLevelChecked("Round", false), SaveOutcome::Saved);
    // The list is emptied so that the two objects found afterwards can only come from the file.
    engine.ClearObjects();
    ASSERT_TRUE(LoadLevelFile("Round"));
    ASSERT_EQ(engine.objects.size(), 2u);
    // The order of the objects survives the round trip.
    EXPECT_EQ(engine.objects[1]->name, "second");
    const Transform* t = engine.objects[1]->GetComponent<Transform>();
    EXPECT_FLOAT_EQ(t->translation.x, 7.5f);
    EXPECT_FLOAT_EQ(t->translation.y, -7.5f);
    EXPECT_FLOAT_EQ(t->translation.z, 2.0f);
    EXPECT_EQ(engine.objects[1]->GetComponent<RigidBody>()->dynamicState, RigidBody::kGhost);
    EXPECT_EQ(engine.objects[1]->GetComponent<Sprite>()->spriteSource, "Wall");
    EXPECT_TRUE(engine.objects[1]->GetComponent("Door"));
    EXPECT_EQ(LevelFolder(sandbox), (std::vector<std::string>{"Existing.xml", "Round.xml"}));  // no temporary left
}

TEST_F(EditorSave, AnExistingLevelIsReplacedOnlyWhenAgreed) {
    Add("new", 1.0f);
    // Without agreement the answer is Exists and the file keeps its old bytes.
    EXPECT_EQ(SaveLevelChecked("Existing", false), SaveOutcome::Exists);
    EXPECT_EQ(sandbox.Read("Level/Existing.xml"), kOneCrate);
    OverwritePrompt prompt;
    // No question for a name that is still free, and none for a name that would be refused anyway;
    // only the existing level opens the prompt, which remembers the name it asked about.
    EXPECT_FALSE(prompt.NeedsAnswer("Fresh", kSaveLevel));
    EXPECT_FALSE(prompt.NeedsAnswer("../Level/Existing", kSaveLevel));
    EXPECT_TRUE(prompt.NeedsAnswer("Existing", kSaveLevel));
    EXPECT_EQ(prompt.name, "Existing");
    EXPECT_EQ(SaveLevelChecked("Existing", true), SaveOutcome::Saved);
    EXPECT_NE(sandbox.Read("Level/Existing.xml").find("new"), std::string::npos);
}

TEST_F(EditorSave, BackgroundColourIsFourLinesReplacingTheFile) {
    sandbox.Write("Startup/BackgroundColor.txt", "1\n2\n3\n4\n5\n6\n");
    // Values are limited to 0..255 on writing, so 300 becomes 255 and -4 becomes 0. The old file
    // had six lines, and its last two must not survive.
    const int colour[4] = {12, 300, -4, 255};
    ASSERT_TRUE(SaveBackgroundColour(colour));
    EXPECT_EQ(sandbox.Read("Startup/BackgroundColor.txt"), "12\n255\n0\n255\n");
}

// The level itself, with the window, script, physics and particle systems and no renderer.
class EditorLevel : public ::testing::Test {
protected:
    QuilloTest::DataSandbox sandbox;
    QuilloTest::CaptureStdout out;
    Platform::FakeBackend* platform = nullptr;
    std::unique_ptr<CoreEngine> engine;
    EditorTest level;
    std::unique_ptr<DevTest::GuiDriver> gui;
    // The level works on this global itself, so tests can read and set editor state without going
    // through the GUI.
    EditorTestSession& session = gEditorTest;

    void SetUp() override {
        sandbox.Write("Startup/Windows.txt", "Quillo\n1280\n720\nfalse\n");
        // Default.xml is the level the editor opens, and UILevel.xml holds the HUD that is added
        // in play mode. Both must exist before level.Load().
        sandbox.Write("Level/Default.xml", kOneCrate);
        sandbox.Write("Level/UILevel.xml",
                      "<ListOfGameObject>\r\n    <Object>\r\n        <string name=\"Name\">HudThing</string>\r\n"
                      "        <Transform/>\r\n    </Object>\r\n</ListOfGameObject>\r\n");
        // The key arrays are global; a key still held at the end of an earlier test would
        // otherwise count as held here.
        std::memset(gKeyboardState, 0, sizeof gKeyboardState);
        std::memset(gKeyboardPrevious, 0, sizeof gKeyboardPrevious);
        platform = &Platform::UseFakeBackend();
        StopGuiScreen();
        engine = std::make_unique<CoreEngine>();
        auto window = std::make_shared<Window>(engine.get());
        ASSERT_TRUE(window->Load());
        // Set before the level loads, because the level takes its starting colour from the window.
        // The value 40 turns up again in the session and in the saved colour file.
        window->backgroundColor[0] = 40;
        // Active() uses the script, physics and particle systems without a null check, so all
        // three have to be in this list.
        engine->systems = {window, std::make_shared<LogicController>(engine.get()),
                           std::make_shared<Physic>(engine.get()), std::make_shared<ParticleController>(engine.get())};
        gui = std::make_unique<DevTest::GuiDriver>(*platform, [this] { level.Update(); });
        level.Load();
        level.Initialize();
    }
    void TearDown() override {
        // The global session outlives the fixture, so the level has to drop its references to
        // objects before the engine goes.
        level.Free();
        engine.reset();
        Platform::UseSdlBackend();
    }
    // The engine's restart: free, empty the list, initialise again.
    void Restart() {
        // Free() comes first so that the session lets go of the objects before the list is
        // emptied; otherwise they would live on outside the engine.
        level.Free();
        engine->ClearObjects();
        // Withdraws the pending restart request, as kLevelRestart would otherwise still be set
        // after the restart is done.
        engine->nextLevelId = engine->currentLevelId;
        level.Load();
        level.Initialize();
    }
    // True when all three systems run. A false result says just that at least one of them is off.
    bool Active() {
        return engine->GetSystem<LogicController>()->active && engine->GetSystem<Physic>()->active &&
               engine->GetSystem<ParticleController>()->active;
    }
    ObjectRef Find(const std::string& name) { return engine->FindObject(name); }
};

TEST_F(EditorLevel, StartsInEditModeWithItsListsAndTheWindowColour) {
    EXPECT_TRUE(Find("Crate"));
    EXPECT_FALSE(Active());
    // The listing keeps the extension; the chosen level's name in the session does not.
    EXPECT_EQ(session.levelFiles, (std::vector<std::string>{"Default.xml", "UILevel.xml"}));
    EXPECT_EQ(session.model.objectNames, std::vector<std::string>{"Crate"});
    EXPECT_EQ(session.backgroundColour[0], 40);
    // The script folder of the sandbox does not exist: an empty list and one line.
    EXPECT_TRUE(session.model.scriptNames.empty());
    EXPECT_NE(out.Text().find("script folder ../Quillo/Game/Logic cannot be listed"), std::string::npos);
}

TEST_F(EditorLevel, F5PlaysWithTheHudAndComesBack) {
    gui->Tap(Vk::F5);
    EXPECT_FALSE(session.editing);
    // The key only flips the mode and asks for a restart. The systems and the HUD follow when the
    // level is initialised again.
    EXPECT_EQ(engine->nextLevelId, kLevelRestart);
    Restart();
    EXPECT_TRUE(Active());
    EXPECT_TRUE(Find("HudThing"));
    gui->Tap(Vk::F5);
    Restart();
    EXPECT_TRUE(session.editing);
    EXPECT_FALSE(Active());
    EXPECT_FALSE(Find("HudThing"));
    EXPECT_TRUE(Find("Crate"));
}

TEST_F(EditorLevel, CtrlSAsksBeforeReplacingThenWritesTheLevelAndTheColour) {
    Find("Crate")->SetName("Renamed");
    // Control has to be down while S is tapped, so it is released in a separate step afterwards.
    platform->SetKey(Vk::LControl, true);
    gui->Tap('S');
    platform->SetKey(Vk::LControl, false);
    gui->Frame();
    ASSERT_TRUE(session.model.overwrite.open);
    // Until the question is answered neither the level nor the colour file is written.
    EXPECT_EQ(sandbox.Read("Level/Default.xml"), kOneCrate);
    EXPECT_FALSE(sandbox.Exists("Startup/BackgroundColor.txt"));
    ASSERT_TRUE(gui->Click("Replace Level", "Replace"));
    EXPECT_FALSE(session.model.overwrite.open);
    EXPECT_NE(sandbox.Read("Level/Default.xml").find("Renamed"), std::string::npos);
    // The 40 that SetUp() gave the window, then two zeros and a fourth value of 255.
    EXPECT_EQ(sandbox.Read("Startup/BackgroundColor.txt"), "40\n0\n0\n255\n");
}

TEST_F(EditorLevel, CancelKeepsTheLevelAndANewNameSavesAtOnce) {
    SaveEditedLevel(session);
    gui->Frame(2);
    ASSERT_TRUE(gui->Click("Replace Level", "Cancel"));
    EXPECT_EQ(sandbox.Read("Level/Default.xml"), kOneCrate);
    CopyToBuffer(session.newLevelName, "Copy");
    SaveNewLevel(session);
    EXPECT_TRUE(sandbox.Exists("Level/Copy.xml"));
    // The list is read again after the save, while the level being edited stays "Default".
    EXPECT_EQ(session.levelFiles, (std::vector<std::string>{"Copy.xml", "Default.xml", "UILevel.xml"}));
    EXPECT_STREQ(session.levelName, "Default");
    CopyToBuffer(session.newLevelName, "../Escape");
    SaveNewLevel(session);
    // Joined to the level folder, the refused name would have pointed here, one folder up.
    EXPECT_FALSE(std::filesystem::exists(sandbox.DataPath("Escape.xml")));
}

TEST_F(EditorLevel, ChoosingALevelEntryAndLoadingIt) {
    // Entry 1 of the sorted list is UILevel.xml. Choosing it sets the name without the extension,
    // and the restart then loads it.
    ChooseLevelEntry(session, 1);
    EXPECT_STREQ(session.levelName, "UILevel");
    Restart();
    EXPECT_TRUE(Find("HudThing"));
    EXPECT_FALSE(Find("Crate"));
}

TEST_F(EditorLevel, FreeingTheLevelDropsSelectionsAndMarks) {
    std::shared_ptr<GameObject> crate;
    for (const auto& object : engine->objects) crate = object;
    session.model.Select(crate);
    // Setting the group also marks each member's sprite, and the next line relies on that.
    session.model.multiSelection.Set({crate});
    ASSERT_TRUE(crate->GetComponent<Sprite>()->selected);
    std::weak_ptr<GameObject> watch = crate;
    // With the local pointer gone, the engine and the session are the remaining owners. The watch
    // can expire only if the restart makes both let go; the new Crate is a different object.
    crate.reset();
    Restart();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(session.model.selection);
    EXPECT_TRUE(session.model.multiSelection.Empty());
}

TEST_F(EditorLevel, DeleteDoesNothingWhileATextFieldHasFocus) {
    std::shared_ptr<GameObject> crate = engine->objects.front();
    session.model.Select(crate);
    session.showTextEditor = true;
    gui->Frame(2);
    // Clicking the field gives it the keyboard. The check of WantTextInput below proves this,
    // since without focus Delete would remove the crate.
    ASSERT_TRUE(gui->Click("Text Editor", "Sprite Name"));
    gui->Frame();
    ASSERT_TRUE(ImGui::GetIO().WantTextInput);
    gui->Tap(Vk::Delete);
    gui->Tap(Vk::Escape);
    EXPECT_TRUE(Find("Crate"));
    EXPECT_EQ(session.model.selection, crate);
}

TEST_F(EditorLevel, BgEditorColoursTheWindowAtOnce) {
    session.showBgEditor = true;
    session.backgroundColour[2] = 77;
    // One frame is enough to carry the colour to the window; no save or restart is involved.
    gui->Frame();
    EXPECT_EQ(engine->GetSystem<Window>()->backgroundColor[2], 77);
}

}  // namespace

namespace {

TEST_F(EditorLevel, PanelCheckBoxGivesTheSelectionABody) {
    std::shared_ptr<GameObject> crate = engine->objects.front();
    session.model.Select(crate);
    gui->Frame(2);
    // The first click opens the section that holds the check box, and the second ticks it.
    ASSERT_TRUE(gui->Click("Editor", "RigidBody/BoxCollider"));
    ASSERT_TRUE(gui->Click("Editor", "RigidBody"));
    gui->Frame();
    ASSERT_TRUE(crate->GetComponent<RigidBody>());
    // Added static, then given the panel's "DS" ("Dynamic") by the next frames.
    EXPECT_EQ(crate->GetComponent<RigidBody>()->dynamicState, RigidBody::kDynamic);
    ASSERT_TRUE(gui->Click("Editor", "RigidBody"));
    EXPECT_FALSE(crate->GetComponent<RigidBody>());
}

TEST_F(EditorLevel, EveryPaletteButtonAnswersOnItsOwn) {
    auto graphic = std::make_shared<Graphic>(engine.get());
    // The key is the sheet folder followed by the atlas's image path, so it has to match imagePath
    // below.
    graphic->textures["Spritesheet/Sheet.png"] = 5;
    TextureAtlas atlas;
    atlas.imagePath = "Sheet.png";
    atlas.width = atlas.height = 100;
    // Seven entries fill a first row of six and begin a second one, so "Bun" sits at column 0 of
    // row 1.
    for (const char* name : {"Ball", "Bell", "Bow", "Box", "Bag", "Bat", "Bun"}) {
        AtlasEntry entry;
        entry.name = name;
        entry.w = entry.h = 10;
        atlas.entries.push_back(entry);
    }
    graphic->atlases = {atlas};
    engine->systems.push_back(graphic);
    session.showImages = true;
    gui->Frame(2);
    ImGuiWindow* images = ImGui::FindWindowByName("Images");
    ASSERT_TRUE(images);
    const ImGuiStyle& style = ImGui::GetStyle();
    // A button is its 100 pixel image with the frame padding on both sides.
    const float w = 100.0f + 2 * style.FramePadding.x, h = 100.0f + 2 * style.FramePadding.y;
    const ImVec2 start = images->DC.CursorStartPos;
    struct Case {
        int column, row;
        const char* name;
    } cases[] = {{1, 0, "Bell"}, {4, 0, "Bag"}, {0, 1, "Bun"}};
    for (const Case& c : cases) {
        // Aims at the middle of a button by stepping over whole buttons and the gaps between them.
        // With ImGui's default style a button is 108 wide and the gap is 8, so column 4 is hit at
        // 4 * 116 + 54 = 518 from the start.
        gui->ClickAt(start.x + c.column * (w + style.ItemSpacing.x) + w / 2,
                     start.y + c.row * (h + style.ItemSpacing.y) + h / 2);
        EXPECT_EQ(session.model.chosenImage, c.name);
        ASSERT_TRUE(session.model.heldObject);
        EXPECT_EQ(session.model.heldObject->GetComponent<Sprite>()->spriteSource, c.name);
    }
    // One object in hand at a time: each pick replaced the last.
    EXPECT_EQ(engine->objects.size(), 2u);
    // The level lets go of its objects before the extra graphic system is taken away, and is then
    // initialised again so that TearDown() frees a running level as usual.
    level.Free();
    engine->systems.pop_back();
    level.Initialize();
}

TEST(EditorReach, TheDeveloperListAndTheMenuButtonReachTheEditor) {
    CoreEngine engine;
    const std::vector<std::string> names = RegisteredLevelNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "LEVEL_EDITORTEST"), names.end());
    EXPECT_EQ(LevelIdFromName("LEVEL_EDITORTEST"), EditorTest::kLevelId);
    EXPECT_EQ(EditorTest::kLevelId, LevelIds::EditorTest);
    // The level's registered name, sent as a message, is enough to make it the next level.
    engine.DeliverMessage(Message(0, "LEVEL_EDITORTEST"));
    EXPECT_EQ(engine.nextLevelId, EditorTest::kLevelId);
}

}  // namespace
