/*
 * Covers game objects, their components and the prototypes that components are made from. A
 * component keeps a table of named properties that point at its fields, and much of the file
 * checks that clones and copies point at their own fields while keys bound to something outside
 * stay shared. Other tests cover adding, finding and removing components, the engine's object
 * list, and the ObjectRef that a failed search returns. Some push their own class onto the global
 * prototype list and pop it again, so that later tests see the list unchanged.
 */
#include <gtest/gtest.h>

#include "Components/BoxCollision.h"
#include "Components/ParticleEmitter.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Core/ComponentPrototypes.h"
#include "Core/CoreEngine.h"
#include "Core/GameObject.h"
#include "Serialization/PropertyText.h"
#include "TestSupport.h"

using namespace Engine;

namespace {

// Counts constructions, as script components with side effects do.
int gCountedMade = 0;
// Both constructors count, so an instance made by cloning a prototype is noticed as much as one
// built directly. Id 70 lies outside the ids 3 to 9 of the engine's own components.
class CountedScript : public Component {
    QUILLO_COMPONENT(CountedScript, 70)
public:
    explicit CountedScript(GameObject* owner = nullptr) : Component(owner) { ++gCountedMade; }
    CountedScript(const CountedScript& o) : Component(o) { ++gCountedMade; }
};

// Names must match exactly in case and length. Anything else gives 2, the id of the bare Component
// class, so 2 means that no such type exists.
TEST(ComponentPrototypes, TypeIdsFromNames) {
    const std::pair<const char*, int> cases[] = {
        {"BoxCollision", 3}, {"RigidBody", 4}, {"Sprite", 5},          {"SpriteText", 6},
        {"Transform", 7},    {"ParticleEmitter", 8}, {"Particle", 9},  {"transform", 2},
        {"COMPONENT_ERROR", 2}, {"", 2},     {"Transform ", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(TypeIdFromName(c.first), c.second) << c.first;
}

// The position in the list is not the type id: Transform stands at index 3 but has id 7. The size
// check is a lower bound, since further prototypes may follow the first seven.
TEST(ComponentPrototypes, EngineComponentsComeFirstInFixedOrder) {
    const char* expected[] = {"BoxCollision", "RigidBody", "Sprite", "Transform", "SpriteText", "ParticleEmitter",
                              "Particle"};
    ASSERT_GE(gComponentPrototypes.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(gComponentPrototypes[i]->GetTypeName(), expected[i]);
        EXPECT_EQ(gComponentPrototypes[i]->owner, nullptr);
    }
}

// Ids without a prototype give a null pointer, among them 2, the answer for an unknown name. A
// made component gets the owner that was passed in, while the prototype itself has none.
TEST(ComponentPrototypes, CreateComponentForUnknownIdsIsEmpty) {
    for (int id : {0, 1, 2, 10, 59}) EXPECT_EQ(CreateComponent(static_cast<ComponentTypeId>(id), nullptr), nullptr);
    GameObject object("o");
    auto made = CreateComponent(7, &object);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->owner, &object);
}

// Adding by name or by id refuses a type the object already has. The template form makes no such
// check, so it adds a second Sprite, and the lookups keep returning the first one added.
TEST(GameObject, AddingByNameRefusesASecondOfTheSameType) {
    GameObject object("o");
    EXPECT_TRUE(object.AddComponent("Sprite"));
    EXPECT_FALSE(object.AddComponent("Sprite"));
    EXPECT_FALSE(object.AddComponent(5));
    EXPECT_FALSE(object.AddComponent("NoSuchClass"));
    EXPECT_EQ(object.components.size(), 1u);

    Sprite* first = object.GetComponent<Sprite>();
    Sprite* second = object.AddComponent<Sprite>();
    EXPECT_NE(first, second);
    EXPECT_EQ(object.components.size(), 2u);
    EXPECT_EQ(object.GetComponent<Sprite>(), first);
    EXPECT_EQ(object.GetComponent("Sprite"), first);
    EXPECT_EQ(object.GetComponent("NoSuchClass"), nullptr);
}

TEST(GameObject, SecondOfATypeIsRefusedBeforeAnyInstanceIsMade) {
    gComponentPrototypes.push_back(std::make_shared<CountedScript>(nullptr));
    GameObject object("o");
    // Reset after the prototype was made, because building that one counted too. The accepted add
    // brings the count to 1, and the refused one must leave it there, which means that the type is
    // checked before anything is constructed.
    gCountedMade = 0;
    EXPECT_TRUE(object.AddComponent("CountedScript"));
    EXPECT_FALSE(object.AddComponent("CountedScript"));
    EXPECT_EQ(gCountedMade, 1);
    gComponentPrototypes.pop_back();
}

TEST(GameObject, RemoveAndLogicComponents) {
    gComponentPrototypes.push_back(std::make_shared<CountedScript>(nullptr));
    GameObject object("o");
    object.AddComponent("Transform");
    object.AddComponent("CountedScript");
    object.AddComponent("Sprite");
    // Only the script is returned; Transform and Sprite are engine components and are left out.
    auto logic = object.GetLogicComponents();
    ASSERT_EQ(logic.size(), 1u);
    EXPECT_EQ(logic[0]->GetTypeId(), 70);
    EXPECT_TRUE(object.RemoveComponent("Transform"));
    EXPECT_FALSE(object.RemoveComponent("Transform"));
    // 2 is the id of an unknown type, so nothing can match it.
    EXPECT_FALSE(object.RemoveComponent(2));
    EXPECT_EQ(object.components.size(), 2u);
    gComponentPrototypes.pop_back();
}

// The first object is already destroyed when the second is made, and its id is still not handed
// out again. Ids come from a counter that only grows: each is the count before the object was
// added.
TEST(GameObject, IdsGrowAndAreNeverShared) {
    int32_t before = gGameObjectCount;
    int32_t a, b;
    {
        GameObject first;
        a = first.id;
        EXPECT_EQ(first.name, "GameObject");
    }
    GameObject second("x");
    b = second.id;
    EXPECT_EQ(a, before);
    EXPECT_EQ(b, before + 1);
    EXPECT_EQ(gGameObjectCount, before + 2);
}

// The table holds addresses of fields, so copying it as it stands would leave a clone pointing
// into the original. The clone must have the same keys in the same order, but bound to its own
// fields. An unknown key gives null, and 0 as its type.
TEST(Component, PropertyTablesAndClones) {
    Transform t;
    ASSERT_EQ(t.properties.size(), 10u);
    EXPECT_EQ(t.GetProperty("translationX"), &t.translation.x);
    EXPECT_EQ(t.GetProperty("localTranslationZ"), &t.localTranslation.z);
    EXPECT_EQ(t.GetProperty("nothing"), nullptr);
    EXPECT_EQ(t.GetPropertyType("rotation"), kPropertyFloat);
    EXPECT_EQ(t.GetPropertyType("nothing"), 0);

    t.translation = Vec3(1, 2, 3);
    t.eventFlag = true;
    auto clone = std::static_pointer_cast<Transform>(t.Clone());
    EXPECT_EQ(clone->translation, Vec3(1, 2, 3));
    EXPECT_TRUE(clone->eventFlag);
    EXPECT_EQ(clone->GetProperty("translationY"), &clone->translation.y);
    ASSERT_EQ(clone->properties.size(), t.properties.size());
    for (size_t i = 0; i < t.properties.size(); ++i) EXPECT_EQ(clone->properties[i].name, t.properties[i].name);
}

// A table may hold the same key more than once; a lookup stops at the first entry. Keys are plain
// text, so spaces and a question mark are allowed.
TEST(Component, DuplicateKeysFindTheFirstField) {
    ParticleEmitter emitter;
    EXPECT_EQ(emitter.properties.size(), 33u);
    EXPECT_EQ(emitter.GetProperty("tintColorX"), &emitter.tintColor.x);
    EXPECT_EQ(emitter.GetProperty("is this checkpoint?"), &emitter.isThisCheckpoint);
}

// The qualified calls bypass the overrides and reach the base versions, whose id and name are the
// ones that stand for an unknown type.
TEST(Component, BaseNamesAndDefaults) {
    CountedScript s;
    EXPECT_EQ(s.Component::GetTypeId(), 2);
    EXPECT_EQ(s.Component::GetTypeName(), "COMPONENT_ERROR");
    Sprite sprite;
    EXPECT_FLOAT_EQ(sprite.frameTimer, 1.0f / 60.0f);
    EXPECT_TRUE(sprite.enabled);
    RigidBody body;
    EXPECT_EQ(body.dynamicState, 1);
    EXPECT_FLOAT_EQ(body.kineticFriction, 0.05f);
    SpriteText text;
    EXPECT_EQ(text.fontSize, 24);
    BoxCollision box;
    EXPECT_EQ(box.GetProperty("AABBMaxX"), &box.bounds.min.x);
    EXPECT_EQ(box.GetProperty("AABBMinY"), &box.bounds.max.y);
}

// Keys are right-aligned: scaleX is six letters shorter than translationX and gets six more
// leading blanks. Values keep three significant digits, so 12.345 prints as 12.3 and 1500 as
// 1.5e+03.
TEST(Component, PrintPropertiesAlignsKeys) {
    Transform t;
    t.translation.x = 0.05f;
    t.scale.x = 1500.0f;
    t.rotation = 12.345f;
    QuilloTest::CaptureStdout out;
    EXPECT_TRUE(t.PrintProperties());
    std::string text = out.Text();
    EXPECT_NE(text.find("             translationX 0.05\n"), std::string::npos) << text;
    EXPECT_NE(text.find("                   scaleX 1.5e+03\n"), std::string::npos);
    EXPECT_NE(text.find("                 rotation 12.3\n"), std::string::npos);
}

TEST(CoreEngineObjects, ListOperations) {
    CoreEngine engine;
    GameObject* a = engine.CreateObject("Door");
    // Two objects may share a name, and the search returns the one added first. GetDoorObjects
    // does not go by the name Door, so it finds neither.
    engine.AddObject("Door", CoreEngine::MakeGameObject());
    EXPECT_EQ(engine.FindObject("Door"), a);
    EXPECT_EQ(engine.FindObject("door"), nullptr);
    EXPECT_TRUE(engine.GetDoorObjects().empty());

    // A second reference keeps the object alive after its removal, so the repeated call gets a
    // valid pointer and returns false just because the object is no longer listed.
    auto held = engine.objects[1];
    EXPECT_TRUE(engine.RemoveObject(held.get()));
    EXPECT_FALSE(engine.RemoveObject(held.get()));
    EXPECT_EQ(held.use_count(), 1);  // still alive through our own reference
    EXPECT_EQ(engine.objects.size(), 1u);
}

size_t gSeenAtDestruction = 99;
// Records the length of the engine's object list at the moment it is destroyed. The test for null
// covers a component that dies when there is no engine.
class Watcher : public Component {
    QUILLO_COMPONENT(Watcher, 71)
public:
    explicit Watcher(GameObject* owner = nullptr) : Component(owner) {}
    ~Watcher() override {
        if (gCoreEngine) gSeenAtDestruction = gCoreEngine->objects.size();
    }
};

// Destroying an object runs component destructors, and these may look at the engine's list.
// ClearObjects must have emptied the list by then, so that they see 0 objects and not a list that
// is half torn down. The starting value 99 shows whether the destructor ran at all.
TEST(CoreEngineObjects, ClearingSeesAnEmptyListFromDestructors) {
    size_t& seen = gSeenAtDestruction;
    CoreEngine engine;
    engine.CreateObject("a")->AddComponent<Watcher>();
    engine.CreateObject("b");
    engine.ClearObjects();
    EXPECT_EQ(seen, 0u);
}

}  // namespace

namespace {

// The results come in the order of the template arguments, with null for a class the object does
// not have. Of the two sprites, the first is returned.
TEST(GameObject, GetComponentsFindsTheFirstOfEachClassInOneWalk) {
    GameObject object("o");
    Sprite* first = object.AddComponent<Sprite>();
    object.AddComponent<Transform>();
    object.AddComponent<Sprite>();
    auto [sprite, transform, text] = object.GetComponents<Sprite, Transform, SpriteText>();
    EXPECT_EQ(sprite, first);
    EXPECT_EQ(transform, object.GetComponent<Transform>());
    EXPECT_EQ(text, nullptr);
}

}  // namespace

namespace {

// A failed search returns an ObjectRef that converts to null and tests false, but its arrow still
// leads to a shared empty object. Calls through it therefore answer null, false or an empty list
// instead of crashing. That object must refuse each change, or one caller's component or name
// would turn up for the next.
TEST(NoObject, ComponentOperationsAnswerNoneFalseOrEmpty) {
    CoreEngine engine;
    const int32_t countBefore = gGameObjectCount;
    ObjectRef missing = engine.FindObject("NoSuchObject");
    EXPECT_EQ(static_cast<GameObject*>(missing), nullptr);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing->GetComponent<Transform>(), nullptr);
    EXPECT_EQ(missing->GetComponent<Sprite>("Sprite"), nullptr);
    EXPECT_EQ(missing->GetComponent("Transform"), nullptr);
    EXPECT_EQ(missing->GetComponentById(Transform::kTypeId), nullptr);
    EXPECT_FALSE(missing->AddComponent("Transform"));
    EXPECT_FALSE(missing->AddComponent(Transform::kTypeId));
    EXPECT_EQ(missing->AddComponent<Transform>(), nullptr);
    EXPECT_FALSE(missing->RemoveComponent("Transform"));
    EXPECT_FALSE(missing->RemoveComponent(Transform::kTypeId));
    EXPECT_TRUE(missing->GetLogicComponents().empty());
    EXPECT_FALSE(missing->SetName("Somebody"));
    // Nothing stuck to the stand-in, and it took no object number.
    EXPECT_TRUE(GameObject::None().components.empty());
    EXPECT_EQ(engine.FindObject("Somebody"), nullptr);
    EXPECT_EQ(gGameObjectCount, countBefore);
}

TEST(NoObject, FoundObjectsStillWorkThroughTheReference) {
    CoreEngine engine;
    GameObject* made = engine.CreateObject("Crate");
    ObjectRef found = engine.FindObject("Crate");
    ASSERT_EQ(found.get(), made);
    EXPECT_TRUE(found->AddComponent("Transform"));
    EXPECT_EQ(found->GetComponent<Transform>(), made->GetComponent<Transform>());
    EXPECT_NE(made->GetComponent<Transform>(), nullptr);
    // The reference converts to a plain pointer without a cast, so callers can store the result
    // either way.
    GameObject* plain = engine.FindObject("Crate");
    EXPECT_EQ(plain, made);
}

// A text for each property that differs from what a fresh component holds.
std::string DistinctText(const Property& property, size_t index) {
    // The present value matters only for a bool, which is flipped; the other types get a text
    // built from the index. Characters stay within 40 to 89, so index 57 gives 47 and fits any
    // char type. Fractions end in .25, which a float holds exactly, so index 3 gives 3.25 without
    // rounding.
    std::string current;
    PropertyToText(property.value, property.type, current);
    switch (property.type) {
        case kPropertyBool: return current == "1" || current == "true" ? "0" : "1";
        case kPropertyChar:
        case kPropertyUnsignedChar: return std::to_string(40 + index % 50);
        case kPropertyInt:
        case kPropertyUnsignedInt: return std::to_string(1000 + index);
        case kPropertyFloat:
        case kPropertyDouble: return std::to_string(index) + ".25";
        default: return "text " + std::to_string(index);
    }
}

// Runs over whatever prototypes are registered, so a new component class is covered without a
// change here. Each gets distinct values, is cloned, and is compared entry by entry; then the
// clone is overwritten to prove that the two share no field of their own.
TEST(ComponentPrototypes, EveryCloneCarriesItsValuesAndPointsIntoItself) {
    GameObject owner("Owner");
    for (const auto& prototype : gComponentPrototypes) {
        const std::string type = prototype->GetTypeName();
        std::shared_ptr<Component> original = prototype->Create(&owner);
        ASSERT_TRUE(original) << type;
        EXPECT_EQ(original->owner, &owner) << type;
        std::vector<std::string> expected;
        for (size_t i = 0; i < original->properties.size(); ++i) {
            Property& property = original->properties[i];
            // Emptied first, so that the list holds only the text written next.
            if (property.type == kPropertyVectorString) static_cast<std::vector<std::string>*>(property.value)->clear();
            SetPropertyFromText(property.value, property.type, DistinctText(property, i));
        }
        // Read back once all are set: two keys may share one field.
        for (const Property& property : original->properties) {
            std::string text;
            PropertyToText(property.value, property.type, text);
            expected.push_back(text);
        }
        // Not set through the property table, so it needs its own check on the clone.
        original->eventFlag = true;

        std::shared_ptr<Component> clone = original->Clone();
        ASSERT_TRUE(clone) << type;
        EXPECT_EQ(clone->GetTypeId(), original->GetTypeId()) << type;
        EXPECT_EQ(clone->owner, &owner) << type;
        EXPECT_TRUE(clone->eventFlag) << type;
        ASSERT_EQ(clone->properties.size(), original->properties.size()) << type;
        // Addresses are compared as integers, because ordering pointers that belong to different
        // objects is not defined.
        const auto originalStart = reinterpret_cast<std::uintptr_t>(original.get());
        const auto cloneStart = reinterpret_cast<std::uintptr_t>(clone.get());
        for (size_t i = 0; i < clone->properties.size(); ++i) {
            const Property& copied = clone->properties[i];
            const Property& source = original->properties[i];
            const std::string what = type + "." + copied.name;
            EXPECT_EQ(copied.name, source.name) << what;
            EXPECT_EQ(copied.type, source.type) << what;
            // A field of the component: the same field, at the same place in the clone. A key bound
            // to something outside the component (a shared flag) stays bound to it.
            const auto sourceAt = reinterpret_cast<std::uintptr_t>(source.value);
            // The lower bound is tested first; without it the unsigned subtraction would wrap for
            // an address below the component. ComponentSize has to be that of the concrete class,
            // or fields added by a derived class would count as outside.
            const bool ownField = sourceAt >= originalStart && sourceAt - originalStart < original->ComponentSize();
            if (ownField)
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(copied.value) - cloneStart, sourceAt - originalStart) << what;
            else
                EXPECT_EQ(copied.value, source.value) << what;
            std::string text;
            PropertyToText(copied.value, copied.type, text);
            EXPECT_EQ(text, expected[i]) << what;
            // A lookup by key finds the clone's field (the first entry with the key).
            size_t first = 0;
            while (clone->properties[first].name != copied.name) ++first;
            // For a repeated key the expected field is that of the first entry, not of entry i.
            // The search above ends at i at the latest, since that entry matches itself.
            EXPECT_EQ(clone->GetProperty(copied.name), clone->properties[first].value) << what;
        }
        // Writing the clone's own fields leaves the original alone.
        auto own = [&](const Property& property) {
            const auto at = reinterpret_cast<std::uintptr_t>(property.value);
            return at >= originalStart && at - originalStart < original->ComponentSize();
        };
        for (size_t i = 0; i < clone->properties.size(); ++i) {
            Property& copied = clone->properties[i];
            // Anything bound outside the component is skipped, as both tables point at the same
            // value and a write would rightly show in the original.
            if (!own(original->properties[i])) continue;
            if (copied.type == kPropertyVectorString) static_cast<std::vector<std::string>*>(copied.value)->clear();
            // The shifted index gives other values than the first round: entry 3 held 3.25 in a
            // float and now gets 10.25. A bool is flipped against the original's value.
            SetPropertyFromText(copied.value, copied.type, DistinctText(original->properties[i], i + 7));
        }
        // The original must still read as it did before its clone was written.
        for (size_t i = 0; i < clone->properties.size(); ++i) {
            if (!own(original->properties[i])) continue;
            std::string text;
            PropertyToText(original->properties[i].value, original->properties[i].type, text);
            EXPECT_EQ(text, expected[i]) << type << "." << original->properties[i].name;
        }
    }
}

}  // namespace

namespace {

bool gSharedFlag = false;
// Binds one key to its own field and one to a global, the two cases that a copy has to treat
// differently. It has the same id 71 as Watcher, but neither class is added to the prototype list,
// so no lookup by id has to choose between them.
class SharedFlagScript : public Component {
    QUILLO_COMPONENT(SharedFlagScript, 71)
public:
    float speed = 2.0f;
    explicit SharedFlagScript(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("speed", speed);
        RegisterProperty("shared", gSharedFlag);
    }
};

// The copy constructor and Clone follow the same rule: a pointer into the component moves to the
// same field of the copy, and a pointer to anything else is kept. Here speed leads to the copy's
// own 5.0, while shared leads to the one global flag in all three objects.
TEST(ComponentCopies, AKeyBoundOutsideTheComponentStaysBoundToIt) {
    SharedFlagScript original;
    original.speed = 5.0f;
    SharedFlagScript copy(original);
    EXPECT_EQ(copy.GetProperty("speed"), &copy.speed);
    EXPECT_EQ(copy.GetProperty("shared"), &gSharedFlag);
    std::shared_ptr<Component> clone = original.Clone();
    EXPECT_EQ(clone->GetProperty("shared"), &gSharedFlag);
    EXPECT_EQ(*static_cast<float*>(clone->GetProperty("speed")), 5.0f);
}

}  // namespace
