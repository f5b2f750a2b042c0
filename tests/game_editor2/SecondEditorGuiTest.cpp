// The second editor level headless through the GUI glue: its windows' fields, its keys in both
// modes, and keys that a focused text field keeps to itself.
#include <gtest/gtest.h>

#include <cstring>

#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Game/Level/SecondEditorLevel.h"
#include "Game/Logic/ModularSwitch/ModularSwitch.h"
#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Shared/GuiScreen.h"
#include "Graphics/Graphic.h"
#include "Input/Input.h"
#include "Platform/Platform.h"
#include "Platform/VirtualKeys.h"
#include "TestSupport.h"
#include "../game_devtools/GuiDriver.h"

namespace {

using namespace Engine;

// Runs the second editor level on a fake platform backend and checks what its windows and keys do
// to the model and to the engine's objects. The fixture initialises the level and hands
// level.Update() to the GuiDriver as its frame step. A test then sets model fields or puts objects
// straight into engine.objects, lets frames run, and clicks, types or taps keys. Fields made per
// object are found through their ImGui id, which depends on the object's address, so those helpers
// take the object as well as the label.
class SecondEditorGui : public ::testing::Test {
protected:
    QuilloTest::DataSandbox sandbox;
    QuilloTest::CaptureStdout out;
    CoreEngine engine;
    Platform::FakeBackend* platform = nullptr;
    SecondEditorLevel level;
    std::unique_ptr<DevTest::GuiDriver> gui;

    void SetUp() override {
        sandbox.Write("Level/Other.xml", "<Level/>\n");
        // The key tables are globals that outlive a test, so a key left down by an earlier one
        // would otherwise count as held or already pressed here.
        std::memset(gKeyboardState, 0, sizeof gKeyboardState);
        std::memset(gKeyboardPrevious, 0, sizeof gKeyboardPrevious);
        std::memset(gTypingPrevious, 0, sizeof gTypingPrevious);
        platform = &Platform::UseFakeBackend();
        platform->CreateGameWindow("Editor", 1280, 720);
        StopGuiScreen();
        // The F1 test looks for Level/Work.xml, which is this name put into the save path.
        level.model.form.levelName = "Work";
        level.Initialize();
        gui = std::make_unique<DevTest::GuiDriver>(*platform, [this] { level.Update(); });
    }
    void TearDown() override {
        // Free() then runs with a quit pending, whatever the test left here; the F5 test ends with
        // kLevelRestart.
        engine.nextLevelId = kLevelQuit;
        level.Free();
        StopGuiScreen();
        // The fake backend was installed for the whole process, so it has to be swapped back for
        // tests that follow.
        Platform::UseSdlBackend();
    }

    // Gives one object two scripts with a text field each, so a test can edit one and see that the
    // other stays. "door" yields the patrol file "doorPath".
    std::shared_ptr<GameObject> AddSwitch(const std::string& doorName) {
        auto object = CoreEngine::MakeGameObject("Lever");
        object->AddComponent(Transform::kTypeId);
        object->AddComponent("ModularSwitch");
        object->AddComponent("PatrolAI");
        object->GetComponent<ModularSwitch>()->doorName = doorName;
        object->GetComponent<PatrolAI>()->patrolFile = doorName + "Path";
        // Far outside a 1280 x 720 view around the origin, so clicks meant for the GUI do not hit
        // the object.
        object->GetComponent<Transform>()->translation = Vec3(5000, 5000, 0);
        engine.objects.push_back(object);
        return object;
    }

    // The point over a widget made under PushID(object) in the window; (-1, -1) when none.
    ImVec2 LocateUnder(const void* object, const char* label) {
        ImGuiWindow* window = ImGui::FindWindowByName("Object Editor");
        if (!window) return ImVec2(-1.0f, -1.0f);
        // Repeats ImGui's own id chain: the window's id seeds the hash of the pointer, and that
        // result seeds the hash of the label. Two objects with the same label therefore get
        // different ids.
        const ImGuiID id = ImHashStr(label, 0, window->GetIDNoKeepAlive(object));
        // Scans down one column, 30 pixels in from the window's left edge, in steps of 3 pixels. A
        // widget must cross that column and be at least 3 pixels high to be sure of a hit.
        for (float y = window->Pos.y + 1.0f; y < window->Pos.y + window->Size.y; y += 3.0f) {
            gui->MoveTo(window->Pos.x + 30.0f, y);
            if (ImGui::GetCurrentContext()->HoveredId == id) return ImVec2(window->Pos.x + 30.0f, y);
        }
        return ImVec2(-1.0f, -1.0f);
    }
    // Stops before clicking when the widget was not found, so the test fails on the result instead
    // of clicking at (-1, -1).
    bool ClickUnder(const void* object, const char* label) {
        const ImVec2 at = LocateUnder(object, label);
        if (at.x < 0.0f) return false;
        gui->ClickAt(at.x, at.y);
        return true;
    }

    // The tests set form.objectId first, so that the logic window has an object whose fields it
    // can show. ASSERT_TRUE leaves this helper alone: the calling test runs on after a failure.
    void OpenLogicEditor() {
        level.model.showObjectEditor = true;
        gui->Frame(2);
        ASSERT_TRUE(gui->Click("Object Editor", "Logic Editor"));
    }
};

TEST_F(SecondEditorGui, LongDoorAndPathNamesAreShownWholeAndChangedOnlyByTyping) {
    const std::string longName = "theVeryLongNameOfTheNorthWingLoadingDoor";  // 40 characters
    auto lever = AddSwitch(longName);
    level.model.form.objectId = lever->id;
    OpenLogicEditor();
    // Frames with nothing typed: merely drawing the fields must not write a shortened text back
    // into the scripts.
    gui->Frame(5);
    EXPECT_EQ(lever->GetComponent<ModularSwitch>()->doorName, longName);
    EXPECT_EQ(lever->GetComponent<PatrolAI>()->patrolFile, longName + "Path");

    ASSERT_TRUE(ClickUnder(lever.get(), "door name"));
    gui->Tap(Vk::End);
    gui->Type("X");
    gui->Tap(Vk::Return);
    gui->Frame(2);
    // The typed X is expected to arrive in lower case, at the end because of the End key. The path
    // beside it was drawn in the same frames and must keep its text.
    EXPECT_EQ(lever->GetComponent<ModularSwitch>()->doorName, longName + "x");
    EXPECT_EQ(lever->GetComponent<PatrolAI>()->patrolFile, longName + "Path");
}

TEST_F(SecondEditorGui, KeysDoNothingWhileATextFieldHasFocus) {
    auto lever = AddSwitch("door");
    auto victim = CoreEngine::MakeGameObject("Victim");
    victim->AddComponent(Transform::kTypeId);
    engine.objects.push_back(victim);
    victim->id = lever->id;  // the form keeps showing the lever's field while the victim is selected
    level.model.form.objectId = lever->id;
    OpenLogicEditor();
    ASSERT_TRUE(ClickUnder(lever.get(), "door name"));
    // Without the focus the keys below would act on the level, and the test would prove nothing.
    ASSERT_TRUE(ImGui::GetIO().WantTextInput);

    // Set after the click on the field, because a click on the GUI drops the selection.
    level.model.selection = victim;
    const float cameraX = gCameraCentre[0];
    // The checks below cover what these keys could touch: the object list, the camera, the mode
    // and the next level id.
    for (int vk : {Vk::Delete, Vk::Left, Vk::F5, Vk::F2}) gui->Tap(vk);
    EXPECT_EQ(engine.FindObject("Victim").get(), victim.get());
    EXPECT_FLOAT_EQ(gCameraCentre[0], cameraX);
    EXPECT_TRUE(level.model.editing);
    EXPECT_NE(engine.nextLevelId, kLevelRestart);

    // Once the field lets go, Delete removes the selection.
    gui->Tap(Vk::Escape);
    // ImGui works out WantTextInput at the start of a frame from what the last one left, so the
    // flag needs a further frame to fall.
    gui->Frame();
    ASSERT_FALSE(ImGui::GetIO().WantTextInput);
    level.model.selection = victim;
    gui->Tap(Vk::Delete);
    // Looked up by name, since the victim shares its id with the lever.
    EXPECT_EQ(engine.FindObject("Victim").get(), nullptr);
}

TEST_F(SecondEditorGui, F1SavesOnlyInEditModeAndF5SwitchesWithARestart) {
    auto object = CoreEngine::MakeGameObject("Crate");
    object->AddComponent(Transform::kTypeId);
    engine.objects.push_back(object);

    // Play mode comes first, while no Work.xml exists, so a file found here could have come from
    // these key presses alone.
    level.model.editing = false;
    gui->Tap(Vk::F1);
    gui->Tap(Vk::F2);
    EXPECT_FALSE(sandbox.Exists("Level/Work.xml"));
    EXPECT_NE(engine.nextLevelId, kLevelRestart);

    level.model.editing = true;
    gui->Tap(Vk::F1);
    EXPECT_TRUE(sandbox.Exists("Level/Work.xml")) << out.Text();
    EXPECT_NE(engine.nextLevelId, kLevelRestart);

    // Both windows are marked open beforehand, so that F5 closing them can be seen.
    level.model.showObjectEditor = level.model.showHelp = true;
    gui->Tap(Vk::F5);
    EXPECT_FALSE(level.model.editing);
    EXPECT_FALSE(level.model.showObjectEditor);
    EXPECT_FALSE(level.model.showHelp);
    // The key merely requests the restart through nextLevelId; no level loop runs in this test to
    // carry it out.
    EXPECT_EQ(engine.nextLevelId, kLevelRestart);
}

TEST_F(SecondEditorGui, CreateAndUpdateButtonsWorkOnTheForm) {
    level.model.showObjectEditor = true;
    gui->Frame(2);
    ASSERT_TRUE(gui->Click("Object Editor", "Create/Update"));
    level.model.form.repeatX = 3;
    ASSERT_TRUE(gui->Click("Object Editor", "Create Object"));
    ASSERT_EQ(engine.objects.size(), 3u);

    // The press on "Update Object" drops the selection; the release applies the form to its id.
    GameObject* second = engine.objects[1].get();
    level.model.selection = engine.objects[1];
    // A frame with the selection set fills the form from that object, so the edits have to come
    // after it.
    gui->Frame();
    level.model.form.objectName = "Renamed";  // as typed after the form was filled
    level.model.form.position[0] = 0.0f;
    level.model.selection.reset();
    level.model.form.objectId = second->id;
    ASSERT_TRUE(gui->Click("Object Editor", "Update Object"));
    EXPECT_EQ(second->name, "Renamed");
    // The neighbours in the row keep their name, which shows that the update goes by id and not by
    // row.
    EXPECT_EQ(engine.objects[0]->name, "Default");
    EXPECT_EQ(engine.objects[2]->name, "Default");
}

}  // namespace
