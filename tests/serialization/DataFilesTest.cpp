/*
 * Checks the readers of the XML data files: key bindings for a player, cheat positions by level,
 * area and player, and checkpoint positions. A test writes its files into a sandbox, hands the
 * reader a target with known values, and checks both the returned bool and what changed in the
 * target. Two kinds of trouble are kept apart. A file or element that cannot be found or parsed
 * makes the read fail and leaves the target alone, while a single unusable value in a readable
 * file is skipped and the read still succeeds. Reports go to stdout and are compared word for
 * word.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Serialization/DataFiles.h"
#include "TestSupport.h"

using namespace Engine;
using QuilloTest::CaptureStdout;
using QuilloTest::DataSandbox;

namespace {

// The five bindings as the player script keeps them.
struct Keys {
    // The defaults are the codes of the letters W, S, A, D and E. Tests recognise an untouched
    // binding by them.
    int32_t up = 87, down = 83, left = 65, right = 68, action = 69;
    // A property holds the address of the member beside it, so a loader that writes through the
    // table changes the integers above directly.
    std::vector<Property> keyBindings{{"keyboardUp", kPropertyInt, &up},
                                      {"keyboardDown", kPropertyInt, &down},
                                      {"keyboardLeft", kPropertyInt, &left},
                                      {"keyboardRight", kPropertyInt, &right},
                                      {"keyboardAction", kPropertyInt, &action}};
    Keys() = default;
    // A copied table would still point at the integers of the original object, so copying is ruled
    // out.
    Keys(const Keys&) = delete;
};

// A player script stand-in, known only to these tests.
class TestPlayer : public Component {
    QUILLO_COMPONENT(TestPlayer, 202)
public:
    // The player number. The object form of CheatTeleport reads it to choose between Player1 and
    // Player2 in the file.
    int32_t no = 1;
    explicit TestPlayer(GameObject* owner = nullptr) : Component(owner) {}
};

// The areas stand side by side without a common root, and Area3 comes before Area1, so an area
// must be found by its name and not by its position. Inside a player the name attribute decides
// what a value means, not the tag.
const char* kCheat = R"(<Area3>
  <Player1><float name="translationX">120</float><float name="translationY">-40</float></Player1>
</Area3>
<Area1>
  <Player2>
    <a name="translationX">5</a><b name="first y">6</b><c>ignored</c><d name="second y">7.5</d>
  </Player2>
</Area1>
)";

}  // namespace

TEST(Controls, MatchingChildrenSetBindings) {
    DataSandbox sandbox;
    // The entries cover the odd cases: a tag that differs from the name, text after the number, a
    // repeated name, an unknown name, no name at all and an empty element.
    sandbox.Write("Controls/Player1.xml", R"(<Controls>
  <keyboardUp name="keyboardUp">38</keyboardUp>
  <key name="keyboardLeft"> 37xyz</key>
  <key name="keyboardAction">32</key>
  <key name="keyboardAction">13</key>
  <key name="jump">1</key>
  <key>2</key>
  <key name="keyboardRight"/>
</Controls>)");
    Keys keys;
    ASSERT_TRUE(LoadControls(1, keys.keyBindings));
    EXPECT_EQ(keys.up, 38);
    // The file has no entry for this key, so the default stays.
    EXPECT_EQ(keys.down, 83);
    // Reading stops at the first character that is no digit, so " 37xyz" gives 37.
    EXPECT_EQ(keys.left, 37);
    // An empty element is not the same as a missing one: it sets the key to 0 instead of keeping
    // 68.
    EXPECT_EQ(keys.right, 0);
    // The name appears twice, with 32 and then 13, and the later entry wins.
    EXPECT_EQ(keys.action, 13);
}

TEST(Controls, TheScriptFormFillsItsTable) {
    DataSandbox sandbox;
    sandbox.Write("Controls/Player2.xml", "<r><k name=\"keyboardDown\">40</k></r>");
    Keys keys;
    // This form takes any object with a keyBindings member and passes that table on.
    EXPECT_TRUE(LoadControls(2, &keys));
    EXPECT_EQ(keys.down, 40);
    // The cast is needed because a bare nullptr gives the template no type to work with.
    EXPECT_FALSE(LoadControls(2, static_cast<Keys*>(nullptr)));
}

TEST(Controls, MissingOrBrokenFilesKeepTheDefaults) {
    DataSandbox sandbox;
    sandbox.Write("Controls/Player3.xml", "<r><k name=\"keyboardUp\">38</k>");
    sandbox.Write("Controls/Player4.xml", "<!-- no root -->");
    // Player 3's file lacks its closing tag, player 4's holds just a comment, and player 5 has no
    // file.
    for (int player : {3, 4, 5}) {
        Keys keys;
        EXPECT_FALSE(LoadControls(player, keys.keyBindings)) << player;
        EXPECT_EQ(keys.up, 87);
    }
}

TEST(CheatTeleport, MovesThePlayerToItsAreaPosition) {
    DataSandbox sandbox;
    sandbox.Write("Cheat/Level2.xml", kCheat);
    Transform t;
    t.translation = Vec3(1, 2, 3);
    // The arguments are level, area and player, in that order. The file gives x and y only, so z
    // keeps its 3.
    ASSERT_TRUE(CheatTeleport(2, 3, 1, &t));
    EXPECT_EQ(t.translation, Vec3(120, -40, 3));

    // Any other name sets y: the last text wins.
    ASSERT_TRUE(CheatTeleport(2, 1, 2, &t));
    // The names "first y" and "second y" both set y, first to 6 and then to 7.5. The c element has
    // no name and is passed over.
    EXPECT_EQ(t.translation, Vec3(5, 7.5f, 3));
}

TEST(CheatTeleport, MissingPiecesLeaveThePlayer) {
    DataSandbox sandbox;
    sandbox.Write("Cheat/Level2.xml", kCheat);
    sandbox.Write("Cheat/Level3.xml", "<Area1><Player1>");
    Transform t;
    t.translation = Vec3(1, 2, 3);
    EXPECT_FALSE(CheatTeleport(2, 3, 2, &t));  // area without that player
    EXPECT_FALSE(CheatTeleport(2, 9, 1, &t));  // no such area
    EXPECT_FALSE(CheatTeleport(1, 3, 1, &t));  // no file
    EXPECT_FALSE(CheatTeleport(3, 1, 1, &t));  // broken file
    EXPECT_FALSE(CheatTeleport(2, 3, 1, nullptr));
    // One check at the end is enough: had any of the failed calls moved the player, it would show
    // here.
    EXPECT_EQ(t.translation, Vec3(1, 2, 3));
}

TEST(CheatTeleport, TheObjectFormUsesThePlayerNumber) {
    DataSandbox sandbox;
    sandbox.Write("Cheat/Level2.xml", kCheat);
    GameObject player("Player2");
    player.AddComponent<Transform>();
    // The object is already called Player2, yet the call fails, so the number comes from the
    // script and not from the object's name.
    EXPECT_FALSE(CheatTeleport<TestPlayer>(2, 1, &player));  // no player script
    player.AddComponent<TestPlayer>()->no = 2;
    ASSERT_TRUE(CheatTeleport<TestPlayer>(2, 1, &player));
    // The transform was never given a z, so this is its starting value of 0.
    EXPECT_EQ(player.GetComponent<Transform>()->translation, Vec3(5, 7.5f, 0));

    GameObject bare("Player1");
    // The script's number defaults to 1 and Area3 does have a Player1, so the missing transform is
    // the one reason left for failing.
    bare.AddComponent<TestPlayer>();
    EXPECT_FALSE(CheatTeleport<TestPlayer>(2, 3, &bare));  // no transform
    EXPECT_FALSE(CheatTeleport<TestPlayer>(2, 3, nullptr));
}

TEST(Checkpoint, SetsTheTranslation) {
    DataSandbox sandbox;
    sandbox.Write("CheckPoint/Player1.xml",
                  "<CheckPoint><translationX>10.5</translationX><translationY>-3</translationY>"
                  "<translationZ>2</translationZ></CheckPoint>");
    // Here the tag itself names the axis. The root's name and the order of the children do not
    // matter, and text without a number, like "oops", counts as 0.
    sandbox.Write("CheckPoint/Player2.xml", "<c><translationY>oops</translationY><translationX>4</translationX></c>");
    Transform t;
    t.translation = Vec3(1, 2, 3);
    ASSERT_TRUE(LoadCheckpoint("Player1", &t));
    EXPECT_EQ(t.translation, Vec3(10.5f, -3, 2));
    ASSERT_TRUE(LoadCheckpoint("Player2", &t));
    EXPECT_EQ(t.translation, Vec3(4, 0, 2));  // no z child: z stays

    EXPECT_FALSE(LoadCheckpoint("Player3", &t));
    EXPECT_FALSE(LoadCheckpoint("Player1", nullptr));
    EXPECT_EQ(t.translation, Vec3(4, 0, 2));
}

TEST(Checkpoint, DataFileMissing) {
    DataSandbox sandbox;
    // Names are given relative to the data folder and without the extension. A file counts as
    // missing when it is absent, but also when it is empty or does not parse.
    sandbox.Write("Player1.xml", "<p/>");
    sandbox.Write("Player2.xml", "<p>");
    sandbox.Write("Player3.xml", "");
    EXPECT_FALSE(DataFileMissing("Player1"));
    EXPECT_TRUE(DataFileMissing("Player2"));
    EXPECT_TRUE(DataFileMissing("Player3"));
    EXPECT_TRUE(DataFileMissing("Player4"));
}

TEST(Checkpoint, NamesReachingOutsideAreRefused) {
    DataSandbox sandbox;
    // The file really exists where the two names would lead, so a refusal cannot be mistaken for a
    // file that was not found.
    sandbox.Write("Player1.xml", "<translationX>1</translationX>");
    Transform t;
    CaptureStdout capture;
    EXPECT_FALSE(LoadCheckpoint("../Player1", &t));
    EXPECT_TRUE(DataFileMissing("CheckPoint/../Player1"));
    EXPECT_NE(capture.Text().find("Data file name refused"), std::string::npos);
}

TEST(Controls, KeyCodesThatDoNotFitAreRefused) {
    DataSandbox sandbox;
    // The first value is 2^32 + 38, which would turn into a valid looking 38 if cut down to 32
    // bits. The second is one below the smallest int32, and the fourth does not fit 64 bits
    // either. The two limits themselves are accepted.
    sandbox.Write("Controls/Player1.xml", R"(<c>
  <k name="keyboardUp">4294967334</k>
  <k name="keyboardDown">-2147483649</k>
  <k name="keyboardLeft">-2147483648</k>
  <k name="keyboardRight">99999999999999999999</k>
  <k name="keyboardAction">2147483647</k>
</c>)");
    Keys keys;
    CaptureStdout capture;
    // The load still succeeds, because refused values only cost their own binding.
    ASSERT_TRUE(LoadControls(1, keys.keyBindings));
    EXPECT_EQ(keys.up, 87);
    EXPECT_EQ(keys.down, 83);
    EXPECT_EQ(keys.left, INT32_MIN);
    EXPECT_EQ(keys.right, 68);
    EXPECT_EQ(keys.action, INT32_MAX);
    const std::string prefix = "Controls file ../Data/Controls/Player1.xml: \"";
    EXPECT_EQ(capture.Text(), prefix + "4294967334\" for keyboardUp is out of range, key kept\n" + prefix +
                                  "-2147483649\" for keyboardDown is out of range, key kept\n" + prefix +
                                  "99999999999999999999\" for keyboardRight is out of range, key kept\n");
}

// Every failed read says which file and why, in one line.
TEST(DataFiles, FailuresNameTheFileAndTheReason) {
    DataSandbox sandbox;
    sandbox.Write("Controls/Player3.xml", "<r>\n<k name=\"keyboardUp\">38</k>");
    sandbox.Write("Cheat/Level2.xml", kCheat);
    sandbox.Write("Cheat/Level3.xml", "<Area1>\n\n<Player1></Area1>");
    sandbox.Write("CheckPoint/Player1.xml", "<c><translationX>1</translationX></d>");
    Keys keys;
    Transform t;
    // At 300 characters the name is longer than common file systems allow, which must still end in
    // a plain "no such file".
    const std::string longName(300, 'P');
    struct Case {
        // The read is stored as a function so that it runs inside the loop, after capturing has
        // started.
        std::function<bool()> read;
        std::string line;
    } cases[] = {
        {[&] { return LoadControls(3, keys.keyBindings); },
         "Controls file ../Data/Controls/Player3.xml: does not parse: XML_ERROR_PARSING at line 1"},
        {[&] { return LoadControls(7, keys.keyBindings); }, "Controls file ../Data/Controls/Player7.xml: no such file"},
        {[&] { return CheatTeleport(3, 1, 1, &t); },
         "Cheat file ../Data/Cheat/Level3.xml: does not parse: XML_ERROR_MISMATCHED_ELEMENT at line 3"},
        {[&] { return CheatTeleport(4, 1, 1, &t); }, "Cheat file ../Data/Cheat/Level4.xml: no such file"},
        {[&] { return CheatTeleport(2, 9, 1, &t); }, "Cheat file ../Data/Cheat/Level2.xml has no Area9"},
        {[&] { return CheatTeleport(2, 3, 2, &t); }, "Cheat file ../Data/Cheat/Level2.xml: Area3 has no Player2"},
        {[&] { return LoadCheckpoint("Player1", &t); },
         "Checkpoint file ../Data/CheckPoint/Player1.xml: does not parse: XML_ERROR_MISMATCHED_ELEMENT at line 1"},
        {[&] { return LoadCheckpoint(longName, &t); },
         "Checkpoint file ../Data/CheckPoint/" + longName + ".xml: no such file"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the reports apart, so the comparison also proves that
        // there is exactly one line.
        CaptureStdout capture;
        EXPECT_FALSE(c.read());
        EXPECT_EQ(capture.Text(), c.line + "\n");
    }
    EXPECT_EQ(keys.up, 87);
    EXPECT_EQ(t.translation, Vec3(0, 0, 0));
    // The probe answers without a line.
    CaptureStdout capture;
    EXPECT_TRUE(DataFileMissing("CheckPoint"));
    EXPECT_TRUE(DataFileMissing(longName));
    EXPECT_EQ(capture.Text(), "");
}

// A coordinate that is no finite float would put the player nowhere: it is refused and the old value stays.
TEST(DataFiles, CoordinatesThatAreNoFiniteFloatAreRefused) {
    DataSandbox sandbox;
    // 1e999 is too large even for a double. -4e38 fits a double but not a float, whose range ends
    // near 3.4e38, so 3e38 is still accepted.
    sandbox.Write("Cheat/Level1.xml",
                  "<Area1><Player1><a name=\"translationX\">1e999</a><b name=\"y\">nan</b></Player1></Area1>"
                  "<Area2><Player1><a name=\"translationX\">-4e38</a><b name=\"y\">3e38</b></Player1></Area2>");
    sandbox.Write("CheckPoint/Player1.xml",
                  "<c><translationX>inf</translationX><translationY>-1e39</translationY>"
                  "<translationZ>2</translationZ></c>");
    Transform t;
    t.translation = Vec3(1, 2, 3);
    CaptureStdout capture;
    // Both values are refused and nothing moves, yet the call succeeds because the area and the
    // player were found.
    ASSERT_TRUE(CheatTeleport(1, 1, 1, &t));
    EXPECT_EQ(t.translation, Vec3(1, 2, 3));
    ASSERT_TRUE(CheatTeleport(1, 2, 1, &t));
    EXPECT_EQ(t.translation, Vec3(1, 3e38f, 3));  // -4e38 is below the lowest float
    ASSERT_TRUE(LoadCheckpoint("Player1", &t));
    // x and y are refused and keep 1 and 3e38 from the calls before; only z is taken from the
    // file.
    EXPECT_EQ(t.translation, Vec3(1, 3e38f, 2));
    const std::string cheat = "Cheat file ../Data/Cheat/Level1.xml: \"";
    const std::string point = "Checkpoint file ../Data/CheckPoint/Player1.xml: \"";
    const std::string kept = " is not a usable number, coordinate kept\n";
    // The report names the element's tag, such as a or b, and not its name attribute. The accepted
    // 3e38 leaves no line.
    EXPECT_EQ(capture.Text(), cheat + "1e999\" in a" + kept + cheat + "nan\" in b" + kept + cheat + "-4e38\" in a" +
                                  kept + point + "inf\" in translationX" + kept + point +
                                  "-1e39\" in translationY" + kept);
}
