/*
 * Drives LogicController through Initialize, Update and Free on a small CoreEngine and checks
 * which components get called, in what order, and how a pass copes when a component changes the
 * object list from inside its own call. The evidence is one shared log, gCalls: spies append to
 * it, the fixture empties it before a test, and tests that run several passes clear it in between.
 * A spy's id is a template argument, so a test picks the id range to probe by picking the spy
 * type.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/CoreEngine.h"
#include "Debug/Timing.h"
#include "Logic/LogicController.h"

using namespace Engine;

namespace {

// Global, because Spy<5> and Spy<9> are separate classes and a static member would be split
// between them.
std::vector<std::string> gCalls;

// Records its calls as "<tag>.<slot>" and runs an optional action inside each.
template <ComponentTypeId Id>
class Spy : public Component {
public:
    std::string tag;
    std::function<void(Spy&)> onInitialize, onUpdate, onFree;

    explicit Spy(GameObject* owner = nullptr) : Component(owner) {}
    std::shared_ptr<Component> Create(GameObject* o) const override { return std::make_shared<Spy>(o); }
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Spy>(*this); }
    ComponentTypeId GetTypeId() const override { return Id; }
    const std::string& GetTypeName() const override {
        static const std::string name = "Spy" + std::to_string(Id);
        return name;
    }
    static constexpr ComponentTypeId kTypeId = Id;

    bool Initialize() override { return Note("Initialize", onInitialize); }
    bool Update() override { return Note("Update", onUpdate); }
    bool Free() override { return Note("Free", onFree); }

private:
    // Logs before running the action, so entries the action pushes come after the spy's own, as in
    // "remover.Update", "still Doomed". The check for an empty action matters, since calling an
    // empty std::function throws.
    bool Note(const char* slot, std::function<void(Spy&)>& action) {
        gCalls.push_back(tag + "." + slot);
        if (action) action(*this);
        return true;
    }
};

// Overrides only Update, so one instance adds a single entry to the log when all three slots run.
class SpyScript : public Component {
    QUILLO_COMPONENT(SpyScript, 70)
public:
    explicit SpyScript(GameObject* owner = nullptr) : Component(owner) {}
    bool Update() override {
        gCalls.push_back("SpyScript.Update");
        return true;
    }
};

class LogicTest : public ::testing::Test {
protected:
    CoreEngine engine;
    // Declared after engine, whose address it takes, and so destroyed before it.
    LogicController logic{&engine};

    void SetUp() override { gCalls.clear(); }

    template <ComponentTypeId Id>
    Spy<Id>* AddSpy(GameObject* object, const std::string& tag) {
        Spy<Id>* spy = object->AddComponent<Spy<Id>>();
        spy->tag = tag;
        return spy;
    }
};

// Ids 5 and 9 stay silent and 10 is the first one called. Id 200 read as a signed byte is 200 -
// 256 = -56, below 10, so it is skipped although it heads B's list, and the walk goes on to id 62.
TEST_F(LogicTest, OnlyScriptComponentsAreCalledInListOrder) {
    GameObject* a = engine.CreateObject("A");
    AddSpy<5>(a, "engine5");
    AddSpy<9>(a, "engine9");
    AddSpy<10>(a, "first10");
    AddSpy<37>(a, "guard37");
    GameObject* b = engine.CreateObject("B");
    AddSpy<200>(b, "negative200");  // -56 as a signed byte
    AddSpy<62>(b, "pause62");
    b->AddComponent<SpyScript>();

    logic.Initialize();
    logic.Update();
    logic.Free();
    const std::vector<std::string> expected = {
        "first10.Initialize", "guard37.Initialize", "pause62.Initialize",
        "first10.Update",     "guard37.Update",     "pause62.Update",     "SpyScript.Update",
        "first10.Free",       "guard37.Free",       "pause62.Free",
    };
    EXPECT_EQ(gCalls, expected);
}

// The active flag gates Initialize and Update for ids below 59, so 58 falls silent and 59 does
// not. Free ignores the flag, so what was set up can still be released.
TEST_F(LogicTest, InactiveRunsOnlyIdsFrom59ButFreesAll) {
    struct Case {
        bool active;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {true, {"guard37.Initialize", "edge58.Initialize", "edge59.Initialize", "pause62.Initialize",
                "guard37.Update", "edge58.Update", "edge59.Update", "pause62.Update",
                "guard37.Free", "edge58.Free", "edge59.Free", "pause62.Free"}},
        {false, {"edge59.Initialize", "pause62.Initialize", "edge59.Update", "pause62.Update",
                 "guard37.Free", "edge58.Free", "edge59.Free", "pause62.Free"}},
    };
    for (const Case& c : cases) {
        gCalls.clear();
        // Both cases share one engine and one controller: without the clearing the first case's
        // spies would be called again, and the flag has to be set anew below.
        engine.ClearObjects();
        GameObject* o = engine.CreateObject("Level");
        AddSpy<37>(o, "guard37");
        AddSpy<58>(o, "edge58");
        AddSpy<59>(o, "edge59");
        AddSpy<62>(o, "pause62");
        logic.active = c.active;
        logic.Initialize();
        logic.Update();
        logic.Free();
        EXPECT_EQ(gCalls, c.calls) << "active " << c.active;
    }
}

// The object goes away while its own component list is being walked. Its second component still
// runs, Next is not skipped, and the second Update shows that the removal took hold.
TEST_F(LogicTest, ScriptRemovingItsOwnObjectFinishesTheFrame) {
    GameObject* doomed = engine.CreateObject("Doomed");
    auto* remover = AddSpy<20>(doomed, "remover");
    AddSpy<21>(doomed, "after");
    GameObject* next = engine.CreateObject("Next");
    AddSpy<22>(next, "next");
    remover->onUpdate = [this](Spy<20>& self) {
        GameObject* owner = self.owner;
        engine.RemoveObject(owner);
        gCalls.push_back("still " + owner->name);  // the owner lives until the walk has passed it
    };

    logic.Update();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"remover.Update", "still Doomed", "after.Update", "next.Update"}));
    EXPECT_EQ(engine.FindObject("Doomed"), nullptr);
    gCalls.clear();
    logic.Update();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"next.Update"}));
}

TEST_F(LogicTest, RemovingALaterObjectStillCallsItThisPass) {
    GameObject* first = engine.CreateObject("First");
    auto* killer = AddSpy<20>(first, "killer");
    GameObject* victim = engine.CreateObject("Victim");
    AddSpy<21>(victim, "victim");
    // Runs in both passes. In the second, Victim is gone, so RemoveObject receives the null that
    // FindObject returns, and the pass must still finish.
    killer->onUpdate = [this](Spy<20>&) { engine.RemoveObject(engine.FindObject("Victim")); };
    logic.Update();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"killer.Update", "victim.Update"}));
    gCalls.clear();
    logic.Update();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"killer.Update"}));
}

TEST_F(LogicTest, ObjectsCreatedDuringAWalkWaitForTheNextPass) {
    GameObject* spawner = engine.CreateObject("Spawner");
    auto* spy = AddSpy<30>(spawner, "spawner");
    int made = 0;
    // Stored below as two copies, so the counter is captured by reference to keep one numbering:
    // Initialize makes child0, the first Update child1, the second child2.
    auto spawn = [this, &made](Spy<30>&) {
        GameObject* child = engine.CreateObject("Child" + std::to_string(made));
        auto* c = child->AddComponent<Spy<31>>();
        c->tag = "child" + std::to_string(made);
        ++made;
    };
    spy->onInitialize = spawn;
    spy->onUpdate = spawn;

    logic.Initialize();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"spawner.Initialize"}));  // child0 is not initialised
    gCalls.clear();
    logic.Update();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"spawner.Update", "child0.Update"}));
    gCalls.clear();
    logic.Update();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"spawner.Update", "child0.Update", "child1.Update"}));
}

TEST_F(LogicTest, ComponentAddedDuringUpdateWaitsForTheNextFrame) {
    GameObject* o = engine.CreateObject("O");
    auto* spy = AddSpy<40>(o, "host");
    spy->onUpdate = [](Spy<40>& self) {
        // The action runs again in the second frame; the check keeps it from adding another
        // Spy<41>.
        if (!self.owner->GetComponent<Spy<41>>()) self.owner->AddComponent<Spy<41>>()->tag = "added";
    };
    logic.Update();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"host.Update"}));
    gCalls.clear();
    logic.Update();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"host.Update", "added.Update"}));
}

TEST_F(LogicTest, FreeSurvivesScriptsRemovingObjects) {
    GameObject* a = engine.CreateObject("A");
    auto* spyA = AddSpy<20>(a, "a");
    AddSpy<21>(a, "a2");
    GameObject* b = engine.CreateObject("B");
    AddSpy<22>(b, "b");
    GameObject* c = engine.CreateObject("C");
    auto* spyC = AddSpy<23>(c, "c");
    // A's script removes its own object and B; C's removes a component of its own.
    spyA->onFree = [this](Spy<20>& self) {
        // B is removed before the walk reaches it, and A while its component a2 is still due; both
        // still get their Free.
        engine.RemoveObject(engine.FindObject("B"));
        engine.RemoveObject(self.owner);
    };
    // The spy removes itself while its own std::function is executing, so it has to outlive the
    // call.
    spyC->onFree = [](Spy<23>& self) { self.owner->RemoveComponent(23); };

    ASSERT_TRUE(logic.Free());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Free", "a2.Free", "b.Free", "c.Free"}));
    ASSERT_EQ(engine.objects.size(), 1u);
    EXPECT_EQ(engine.objects[0]->name, "C");
    EXPECT_TRUE(engine.objects[0]->components.empty());
}

TEST_F(LogicTest, ScriptCreatingObjectsInFreeIsSafe) {
    GameObject* a = engine.CreateObject("A");
    auto* spy = AddSpy<20>(a, "a");
    spy->onFree = [this](Spy<20>&) {
        // A hundred additions make a growing vector move its storage, which would break a walk
        // that held iterators into it. The total is 1 + 100 = 101, and no late spy is freed in
        // this pass.
        for (int i = 0; i < 100; ++i) engine.CreateObject("Late")->AddComponent<Spy<21>>()->tag = "late";
    };
    ASSERT_TRUE(logic.Free());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Free"}));
    EXPECT_EQ(engine.objects.size(), 101u);
}

TEST_F(LogicTest, UpdateWritesItsTimingMarks) {
    RegisterTimingKeys();
    // Zeroed first so that marks left by an earlier Update cannot satisfy the checks. Equal marks
    // pass, as both may fall on the same tick.
    gTimingMarks["LogicStart"] = 0;
    gTimingMarks["LogicEnd"] = 0;
    logic.active = false;
    ASSERT_TRUE(logic.Update());
    EXPECT_GT(gTimingMarks["LogicStart"], 0);
    EXPECT_GE(gTimingMarks["LogicEnd"], gTimingMarks["LogicStart"]);
}

// 127 is the largest signed byte; 128 wraps to -128 and so lies below the threshold of 10.
TEST(LogicThreshold, SignedByteComparison) {
    EXPECT_FALSE(LogicController::IsScript(9));
    EXPECT_TRUE(LogicController::IsScript(10));
    EXPECT_TRUE(LogicController::IsScript(127));
    EXPECT_FALSE(LogicController::IsScript(128));
}

}  // namespace
