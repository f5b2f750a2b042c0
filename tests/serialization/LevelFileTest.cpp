/*
 * Checks saving and loading of level files by running SaveLevelFile and LoadLevelFile against
 * files in a temporary data folder. Both functions take only a name, so a test first builds a
 * CoreEngine, whose object list is what gets written or appended to. DataSandbox comes before the
 * engine and supplies the folder behind the "../Data/Level/" paths seen in the messages. Results
 * are judged three ways: by the bytes on disk, by the objects in the engine, and by the text
 * printed to stdout, which CaptureStdout collects from its construction onward.
 */
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <filesystem>
#include <string>

#include "Components/BoxCollision.h"
#include "Components/ParticleEmitter.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Serialization/LevelFile.h"
#include "SerializationFixtures.h"
#include "TestSupport.h"

using namespace Engine;
using QuilloTest::CaptureStdout;
using QuilloTest::DataSandbox;

namespace {

// Puts a '\r' before each '\n', so expected text can be written with plain newlines. Input that
// already holds "\r\n" would come out as "\r\r\n", so pass bare newlines only.
std::string Crlf(const std::string& lines) {
    std::string out;
    for (char c : lines) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Hands back the pointer from AddComponent so a test can set fields at once. The object keeps the
// component, so callers must not delete it.
template <typename T>
T* Add(GameObject& object) {
    return object.AddComponent<T>();
}

// Wraps object elements into a level file.
std::string LevelText(const std::string& objects) { return "<ListOfGameObject>\n" + objects + "</ListOfGameObject>\n"; }

}  // namespace

// Pins the exact output: indentation, CR LF line ends, element names, number formats and escaping.
// A change to any of these in the writer must be matched here.
TEST(LevelFile, SavedBytesFollowTheLayout) {
    DataSandbox sandbox;
    // Writing this file brings the Level folder into being. SaveLevelFile does not create it, as
    // the "Nowhere" case further down shows.
    sandbox.Write("Level/.keep", "");
    CoreEngine engine;
    engine.objects.push_back(CoreEngine::MakeGameObject("A&B<C>\"'"));
    Add<QuilloTest::AllTypes>(*engine.objects.back());
    Add<QuilloTest::NoProperties>(*engine.objects.back());
    // Has no components, so the expected text holds no element for it.
    engine.objects.push_back(CoreEngine::MakeGameObject("no components"));
    // An empty name does not keep an object out of the file; having no component does. This one is
    // written with a self-closing name element.
    engine.objects.push_back(CoreEngine::MakeGameObject(""));
    Add<QuilloTest::NoProperties>(*engine.objects.back());

    ASSERT_TRUE(SaveLevelFile("Bytes"));
    // Quotes stay as they are in element text but become entities inside the name attribute.
    // Floating values carry six decimals, list items are each followed by a blank, and an empty
    // list or a property with an unknown type code gives a self-closing element.
    const std::string expected = Crlf(
        "<ListOfGameObject>\n"
        "    <Object>\n"
        "        <string name=\"Name\">A&amp;B&lt;C&gt;\"'</string>\n"
        "        <AllTypes>\n"
        "            <bool name=\"b\">1</bool>\n"
        "            <char name=\"c\">-5</char>\n"
        "            <unsignedchar name=\"uc\">250</unsignedchar>\n"
        "            <int name=\"i\">-7</int>\n"
        "            <unsignedint name=\"u\">4000000000</unsignedint>\n"
        "            <float name=\"f\">0.050000</float>\n"
        "            <double name=\"d\">-12.500000</double>\n"
        "            <string name=\"key &quot;q&quot; &apos;a&apos; &amp; &lt;&gt;\">x</string>\n"
        "            <charstar name=\"cs\">cs</charstar>\n"
        "            <vectorstring name=\"v\">x y </vectorstring>\n"
        "            <vectorstring name=\"none\"/>\n"
        "            <T_ERROR name=\"bad\"/>\n"
        "        </AllTypes>\n"
        "        <NoProperties/>\n"
        "    </Object>\n"
        "    <Object>\n"
        "        <string name=\"Name\"/>\n"
        "        <NoProperties/>\n"
        "    </Object>\n"
        "</ListOfGameObject>\n");
    EXPECT_EQ(sandbox.Read("Level/Bytes.xml"), expected);
    // The save goes through a neighbouring ".tmp" file, which must be gone once it has succeeded.
    EXPECT_FALSE(sandbox.Exists("Level/Bytes.xml.tmp"));

    // The entities decode back to the original texts.
    tinyxml2::XMLDocument document;
    // ASSERT rather than EXPECT, because the lines below follow pointers into the parsed tree and
    // would dereference null after a failed load.
    ASSERT_EQ(document.LoadFile(sandbox.DataPath("Level/Bytes.xml").c_str()), tinyxml2::XML_SUCCESS);
    const auto* object = document.RootElement()->FirstChildElement("Object");
    EXPECT_STREQ(object->FirstChildElement("string")->GetText(), "A&B<C>\"'");
    // This "string" element is a property inside the component, not the object's name, which is a
    // direct child of Object.
    const auto* key = object->FirstChildElement("AllTypes")->FirstChildElement("string");
    EXPECT_STREQ(key->Attribute("name"), "key \"q\" 'a' & <>");
}

TEST(LevelFile, SavingNoObjectsWritesAnEmptyRoot) {
    DataSandbox sandbox;
    sandbox.Write("Level/.keep", "");
    CoreEngine engine;
    // The engine does hold an object, but one without components is skipped, so the root ends up
    // with no children.
    engine.objects.push_back(CoreEngine::MakeGameObject("bare"));
    ASSERT_TRUE(SaveLevelFile("Empty"));
    EXPECT_EQ(sandbox.Read("Level/Empty.xml"), "<ListOfGameObject/>\r\n");
}

// Saves from one engine and loads into a fresh one, then compares text descriptions of the
// objects. The values cover markup characters, line breaks, blanks, fractions and negative
// numbers.
TEST(LevelFile, RoundTripKeepsObjectsInOrder) {
    DataSandbox sandbox;
    sandbox.Write("Level/.keep", "");
    std::vector<std::string> before;
    {
        // The inner scope ends the first engine before the second is built, so the loaded objects
        // cannot be left over from the saved ones.
        CoreEngine engine;
        auto player = CoreEngine::MakeGameObject("Player1 & <friends>");
        Transform* t = Add<Transform>(*player);
        // These values fit exactly in a float and in six decimals, so the trip through text loses
        // nothing.
        t->translation = Vec3(12.5f, -3.25f, 4.0f);
        t->scale = Vec3(64, 32, 1);
        t->rotation = 0.5f;
        Sprite* sprite = Add<Sprite>(*player);
        sprite->spriteSource = "Art/a&b<c>.png";
        sprite->animationFramesX = 4;
        sprite->enabled = false;
        RigidBody* body = Add<RigidBody>(*player);
        body->dynamicState = RigidBody::kDynamic;
        body->mass = 2.5f;
        BoxCollision* box = Add<BoxCollision>(*player);
        box->scaleHorizontal = 30;
        engine.objects.push_back(player);

        auto label = CoreEngine::MakeGameObject("GameText");
        Add<Transform>(*label);
        // An XML reader normally turns CR LF into a single LF, so the "\r\n" here would be lost if
        // it were written raw.
        Add<SpriteText>(*label)->text = "line one\nline two\r\n\ttabbed  \"quoted\" 'single'";
        engine.objects.push_back(label);

        // Text made only of blanks is easily dropped by an XML parser, so both a name and a
        // property test that it survives.
        auto blank = CoreEngine::MakeGameObject("  ");
        Add<SpriteText>(*blank)->text = " \t ";
        engine.objects.push_back(blank);

        auto emitter = CoreEngine::MakeGameObject("Sparks");
        ParticleEmitter* e = Add<ParticleEmitter>(*emitter);
        e->emitCount = -3;
        e->particleSprite = "spark";
        e->isThisCheckpoint = true;
        engine.objects.push_back(emitter);

        engine.objects.push_back(CoreEngine::MakeGameObject("dropped: no components"));
        ASSERT_TRUE(SaveLevelFile("Trip"));
        // The last object was in the list while saving but is not in the file. It is removed
        // before describing, so that "before" holds just the four objects the load should give
        // back.
        engine.objects.pop_back();
        before = QuilloTest::DescribeAll(engine);
    }
    CoreEngine engine;
    // Starts after the save, so the text checked at the end comes from the load alone.
    CaptureStdout capture;
    ASSERT_TRUE(LoadLevelFile("Trip"));
    EXPECT_EQ(QuilloTest::DescribeAll(engine), before);
    EXPECT_EQ(engine.objects[1]->GetComponent<SpriteText>()->text,
              "line one\nline two\r\n\ttabbed  \"quoted\" 'single'");
    EXPECT_EQ(engine.objects[2]->name, "  ");
    EXPECT_EQ(engine.objects[2]->GetComponent<SpriteText>()->text, " \t ");
    EXPECT_EQ(capture.Text(), "Trip.xml loaded\n");
}

// Feeds a hand-written file that departs from what the writer produces, to fix how the reader
// treats odd but well-formed input.
TEST(LevelFile, ReadingRulesForNamesComponentsAndProperties) {
    DataSandbox sandbox;
    sandbox.Write("Level/Rules.xml", LevelText(
        // Two "string" children: the second names the object; elements without text read as empty.
        "<Object><string name=\"Name\">first</string><string>second</string>\n"
        "  <Transform><float name=\"translationX\">5</float><int name=\"translationY\">2.75</int></Transform>\n"
        // A second element of the same type merges into the first component, in file order.
        "  <Transform><float name=\"translationX\">7</float><float name=\"scaleX\">3</float></Transform>\n"
        "  <NoSuchComponent><float name=\"translationX\">9</float></NoSuchComponent>\n"
        "  <Sprite><string name=\"spriteSource\"/><float>1</float><float name=\"nope\">1</float>"
        "<float name=\"transparency\"><inner>0.5</inner></float></Sprite>\n"
        "</Object>\n"
        "<Thing><RigidBody><bool name=\"dynamicState\">0</bool></RigidBody></Thing>\n"
        "<Object><string/></Object>\n"
        "text between objects\n"
        "<!-- a comment -->\n"));
    CoreEngine engine;
    CaptureStdout capture;
    ASSERT_TRUE(LoadLevelFile("Rules"));
    // Three objects: the element called Thing counts like an Object, while the loose text and the
    // comment between elements do not.
    ASSERT_EQ(engine.objects.size(), 3u);

    GameObject& first = *engine.objects[0];
    EXPECT_EQ(first.name, "second");
    // Two components: the two Transform elements share one, Sprite is the other, and
    // NoSuchComponent is skipped along with its property.
    ASSERT_EQ(first.components.size(), 2u);
    Transform* t = first.GetComponent<Transform>();
    // The first Transform element gives 5 and the second overwrites it with 7. The 9 inside the
    // unknown component does not reach this field.
    EXPECT_EQ(t->translation.x, 7.0f);
    EXPECT_EQ(t->translation.y, 2.75f);  // read as the registered float, not as the element's "int"
    EXPECT_EQ(t->scale.x, 3.0f);
    Sprite* sprite = first.GetComponent<Sprite>();
    EXPECT_EQ(sprite->spriteSource, "");
    EXPECT_EQ(sprite->transparency, 0.0f);  // element without text

    GameObject& second = *engine.objects[1];
    // Thing has no "string" child at all, and the next object has an empty one; both give an empty
    // name.
    EXPECT_EQ(second.name, "");
    EXPECT_EQ(second.GetComponent<RigidBody>()->dynamicState, 0);
    EXPECT_EQ(engine.objects[2]->name, "");
    EXPECT_TRUE(engine.objects[2]->components.empty());
}

// Separates two kinds of repetition. A key registered twice in the component is set only in its
// first entry, so 0.25 goes to tintColor alone. A key repeated in the file is applied each time,
// so lifetime becomes 1 and then 2.
TEST(LevelFile, LaterElementsOverwriteAndListsAppend) {
    DataSandbox sandbox;
    sandbox.Write("Level/Dup.xml", LevelText(
        "<Object><ParticleEmitter>"
        "<float name=\"tintColorX\">0.25</float>"
        "<float name=\"lifetime\">1</float><float name=\"lifetime\">2</float>"
        "</ParticleEmitter></Object>\n"));
    CoreEngine engine;
    CaptureStdout capture;
    ASSERT_TRUE(LoadLevelFile("Dup"));
    auto* emitter = engine.objects[0]->GetComponent<ParticleEmitter>();
    EXPECT_EQ(emitter->tintColor.x, 0.25f);
    EXPECT_EQ(emitter->secondTint.x, 0.0f);  // the second entry with the same key stays
    EXPECT_EQ(emitter->lifetime, 2.0f);
}

// Loading does not clear the engine. The file holds two objects, one of them without components,
// so two loads give four objects, with the second "A" at index 2.
TEST(LevelFile, LoadingTwiceAppendsASecondSet) {
    DataSandbox sandbox;
    sandbox.Write("Level/Twice.xml",
                  LevelText("<Object><string>A</string><Transform/></Object><Object><string>B</string></Object>"));
    CoreEngine engine;
    CaptureStdout capture;
    ASSERT_TRUE(LoadLevelFile("Twice"));
    GameObject* firstA = engine.FindObject("A");
    ASSERT_TRUE(LoadLevelFile("Twice"));
    ASSERT_EQ(engine.objects.size(), 4u);
    EXPECT_EQ(engine.objects[2]->name, "A");
    // With two objects of the same name the search returns the earlier one, and the pointer taken
    // before the second load still matches it.
    EXPECT_EQ(engine.FindObject("A"), firstA);
    EXPECT_EQ(capture.Text(), "Twice.xml loaded\nTwice.xml loaded\n");
}

TEST(LevelFile, MalformedOrMissingFilesAddNothing) {
    std::string deep;
    // 2000 open tags go past tinyxml2's nesting limit, so the parser reports the depth and not the
    // missing end tags.
    for (int i = 0; i < 2000; ++i) deep += "<a>";
    struct Case {
        const char* name;
        // A std::string and not a char pointer, because the "Binary" case holds zero bytes and
        // needs its explicit length of 6. Its leading zero byte makes the document look empty to
        // the parser.
        std::string text;
        const char* problem;  // after "Level file <path> "
    } cases[] = {
        {"Empty", "", "does not parse: XML_ERROR_EMPTY_DOCUMENT"},
        {"OnlyComment", "<!-- nothing -->\n", "does not parse: it holds no element"},
        {"OnlyDeclaration", "<?xml version=\"1.0\"?>\n", "does not parse: it holds no element"},
        {"Unclosed", "<ListOfGameObject>\n<Object><string>A</string>\n", "does not parse: XML_ERROR_PARSING at line 2"},
        {"Mismatched", "<ListOfGameObject>\n\n<Object></ListOfGameObject>",
         "does not parse: XML_ERROR_MISMATCHED_ELEMENT at line 3"},
        {"Garbage", "this is not xml at all", "does not parse: XML_ERROR_PARSING_TEXT at line 1"},
        {"Binary", std::string("\x00\xff<\x01>\x00", 6), "does not parse: XML_ERROR_EMPTY_DOCUMENT"},
        {"Deep", deep, "does not parse: XML_ELEMENT_DEPTH_EXCEEDED at line 1"},
    };
    DataSandbox sandbox;
    for (const Case& c : cases) sandbox.Write(std::string("Level/") + c.name + ".xml", c.text);
    // A folder in place of the file cannot be read as one.
    std::filesystem::create_directories(sandbox.DataPath("Level/Folder.xml"));
    CoreEngine engine;
    // Present before the failing loads, so the final check catches a load that clears the list as
    // well as one that adds to it.
    engine.objects.push_back(CoreEngine::MakeGameObject("kept"));
    for (const Case& c : cases) {
        CaptureStdout capture;
        EXPECT_FALSE(LoadLevelFile(c.name)) << c.name;
        // Compares the whole output, so a failed load must print this one line and nothing more.
        EXPECT_EQ(capture.Text(),
                  std::string("Level file ../Data/Level/") + c.name + ".xml " + c.problem + " NOT LOADED\n");
    }
    {
        CaptureStdout capture;
        EXPECT_FALSE(LoadLevelFile("Folder"));
        // rfind with position 0 is a starts-with test; the rest of the message is left open.
        EXPECT_EQ(capture.Text().rfind("Level file ../Data/Level/Folder.xml could not be read", 0), 0u)
            << capture.Text();
    }
    // Missing files, also under a name too long for the file system, are missing files.
    for (const std::string& missing : {std::string("Missing"), std::string(300, 'L')}) {
        CaptureStdout capture;
        EXPECT_FALSE(LoadLevelFile(missing));
        EXPECT_EQ(capture.Text(), "No such file: ../Data/Level/" + missing + ".xml NOT LOADED\n");
    }
    ASSERT_EQ(engine.objects.size(), 1u);
    EXPECT_EQ(engine.objects[0]->name, "kept");
}

TEST(LevelFile, NamesReachingOutsideTheFolderAreRefused) {
    DataSandbox sandbox;
    // A readable level just outside the Level folder. If "../Outside" were followed, the load
    // would succeed and the test would fail.
    sandbox.Write("Outside.xml", LevelText("<Object><string>Outside</string></Object>"));
    sandbox.Write("Level/Good.xml", LevelText("<Object><string>Good</string><Transform/></Object>"));
    CoreEngine engine;
    // Covers the empty name, both kinds of slash, an absolute path and two dots in a row. "a..b"
    // is refused although it names no parent folder, while a single dot is allowed, as SafeNames
    // shows.
    const char* names[] = {"", "../Outside", "..", "Sub/Good", "Sub\\Good", "a..b", "/tmp/x"};
    for (const char* name : names) {
        CaptureStdout capture;
        EXPECT_FALSE(LoadLevelFile(name)) << name;
        EXPECT_NE(capture.Text().find("Level file name refused"), std::string::npos) << capture.Text();
    }
    EXPECT_TRUE(engine.objects.empty());

    {
        CaptureStdout quiet;
        // Gives the engine an object with a component, so the saves below have something to write
        // and fail because of the name alone.
        ASSERT_TRUE(LoadLevelFile("Good"));
    }
    for (const char* name : names) {
        CaptureStdout capture;
        EXPECT_FALSE(SaveLevelFile(name)) << name;
        // A refused save prints two messages, the reason and then the general write error, whereas
        // a refused load is checked for the reason only.
        EXPECT_NE(capture.Text().find("Level file name refused"), std::string::npos);
        EXPECT_NE(capture.Text().find("ERROR::SERIALIZATION::WRITE"), std::string::npos);
    }
    // Saving under "../Outside" would have replaced this file, so its text must be unchanged.
    EXPECT_EQ(sandbox.Read("Outside.xml"), LevelText("<Object><string>Outside</string></Object>"));
    EXPECT_FALSE(std::filesystem::exists(sandbox.Root() + "/Data/Level/Sub"));
}

// Because new contents go to the ".tmp" file first, a failure there leaves the existing level as
// it was.
TEST(LevelFile, FailedSaveKeepsTheOldFile) {
    DataSandbox sandbox;
    const std::string old = LevelText("<Object><string>Old</string><Transform/></Object>");
    sandbox.Write("Level/Keep.xml", old);
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directories(sandbox.DataPath("Level/Keep.xml.tmp"));
    CoreEngine engine;
    engine.objects.push_back(CoreEngine::MakeGameObject("New"));
    // Without a component the object would not be written, so it gets one to make this a save with
    // real content.
    engine.objects.back()->AddComponent<Transform>();
    CaptureStdout capture;
    EXPECT_FALSE(SaveLevelFile("Keep"));
    EXPECT_EQ(capture.Text(),
              "Level file ../Data/Level/Keep.xml not saved: cannot create ../Data/Level/Keep.xml.tmp: Is a directory\n"
              "ERROR::SERIALIZATION::WRITE\n");
    EXPECT_EQ(sandbox.Read("Level/Keep.xml"), old);
}

// The printed reason is the operating system's error text, so the expected strings depend on the
// platform's wording.
TEST(LevelFile, FailedSaveNamesTheFileAndTheReason) {
    struct Case {
        std::string name;
        // Tells whether the Level folder exists. Without it the temporary file cannot be created,
        // which is the failure "Nowhere" expects.
        bool levelFolder;
        std::string reason;
    } cases[] = {
        {"Nowhere", false, "No such file or directory"},
        {std::string(300, 'N'), true, "File name too long"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so a folder made for one case is not there for another.
        DataSandbox sandbox;
        if (c.levelFolder) sandbox.Write("Level/.keep", "");
        CoreEngine engine;
        engine.objects.push_back(CoreEngine::MakeGameObject("New"));
        engine.objects.back()->AddComponent<Transform>();
        CaptureStdout capture;
        EXPECT_FALSE(SaveLevelFile(c.name));
        const std::string path = "../Data/Level/" + c.name + ".xml";
        EXPECT_EQ(capture.Text(), "Level file " + path + " not saved: cannot create " + path + ".tmp: " + c.reason +
                                      "\nERROR::SERIALIZATION::WRITE\n");
    }
}

TEST(LevelFile, SaveReplacesAnExistingFile) {
    DataSandbox sandbox;
    // Not valid XML, so the load below can succeed only if the save really replaced it.
    sandbox.Write("Level/Swap.xml", "old contents");
    CoreEngine engine;
    engine.objects.push_back(CoreEngine::MakeGameObject("New"));
    engine.objects.back()->AddComponent<RigidBody>();
    ASSERT_TRUE(SaveLevelFile("Swap"));
    // Loading appends, so without this the list would hold two objects instead of one.
    engine.ClearObjects();
    CaptureStdout capture;
    ASSERT_TRUE(LoadLevelFile("Swap"));
    ASSERT_EQ(engine.objects.size(), 1u);
    EXPECT_EQ(engine.objects[0]->name, "New");
}

// Pages show before the objects at each quarter of the file, counted on the engine's whole list.
TEST(LevelFile, LoadingPageSchedule) {
    // A page is due when the index in the engine's list is a multiple of a quarter of the file's
    // object count, rounded down, until four have been shown. Fewer than four objects make the
    // quarter 0, and then no page is due.
    struct Case {
        size_t existing;
        size_t inFile;
        std::vector<size_t> pagedObjects;  // indices in the file of the objects a page precedes
    } cases[] = {
        {0, 8, {0, 2, 4, 6}},
        {0, 3, {}},
        {0, 4, {0, 1, 2, 3}},
        {0, 9, {0, 2, 4, 6}},
        {3, 8, {1, 3, 5, 7}},
        {5, 4, {0, 1, 2, 3}},
        {1, 12, {2, 5, 8, 11}},
    };
    for (const auto& c : cases) {
        std::vector<size_t> paged;
        int shown = 0;
        for (size_t i = 0; i < c.inFile; ++i) {
            // With 3 existing and 8 in the file the quarter is 2, so list indices 4, 6, 8 and 10
            // are due, which are file indices 1, 3, 5 and 7. With 9 in the file, index 8 would be
            // the fifth page and is left out.
            if (LoadingPageDue(c.existing + i, c.inFile / 4, shown)) {
                paged.push_back(i);
                // The count is passed back into the next call; without it the limit of four pages
                // could not take effect.
                ++shown;
            }
        }
        EXPECT_EQ(paged, c.pagedObjects) << "existing " << c.existing << " in file " << c.inFile;
    }
}

TEST(LevelFile, EightObjectsAllLoad) {
    std::string objects;
    // Eight objects give a quarter of 2, so the page schedule applies during this load, and no
    // object may be lost because of it.
    for (int i = 0; i < 8; ++i) objects += "<Object><string>O" + std::to_string(i) + "</string><Transform/></Object>";
    DataSandbox sandbox;
    sandbox.Write("Level/Eight.xml", LevelText(objects));
    CoreEngine engine;
    CaptureStdout capture;
    ASSERT_TRUE(LoadLevelFile("Eight"));
    ASSERT_EQ(engine.objects.size(), 8u);
    EXPECT_EQ(engine.objects[7]->name, "O7");
    EXPECT_TRUE(engine.running);  // no loading images named: no waiting state
}

// Tests the name rule directly; LoadLevelFile and SaveLevelFile are tested against refused names
// above.
TEST(LevelFile, SafeNames) {
    EXPECT_TRUE(IsSafeDataFileName("LEVEL_ONE"));
    EXPECT_TRUE(IsSafeDataFileName("Level 1.backup"));
    EXPECT_FALSE(IsSafeDataFileName(""));
    EXPECT_FALSE(IsSafeDataFileName("a/b"));
    EXPECT_FALSE(IsSafeDataFileName("a\\b"));
    EXPECT_FALSE(IsSafeDataFileName(".."));
    // The length 3 keeps the zero byte inside the string. Read as a C string it would look like
    // plain "a", which holds nothing to refuse.
    EXPECT_FALSE(IsSafeDataFileName(std::string("a\0b", 3)));
}
