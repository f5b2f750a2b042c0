// Level one's own file with the HUD file: the lesson's pieces are there and the greeting types out.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Game/Logic/AreaAudioCues/AreaAudioCues.h"
#include "Game/Logic/LevelTimer/LevelTimer.h"
#include "Game/Logic/Radio/Radio.h"
#include "TutorialScene.h"

namespace {

using namespace Engine;
using namespace TutorialTest;
using QuilloTest::Scene;

// The object elements of a level file the generator writes.
std::string ObjectsOf(const std::string& file) {
    // Binary mode keeps the line endings as stored. A file that cannot be opened reads as empty
    // text, finds no tags and ends in the empty return below.
    std::ifstream in(std::string(QUILLO_SOURCE_DIR) + "/Data/Level/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    const std::string open = "<ListOfGameObject>", close = "</ListOfGameObject>";
    // The first opening tag and the last closing tag are taken, so the widest span between them is
    // kept.
    const size_t from = all.find(open), to = all.rfind(close);
    if (from == std::string::npos || to == std::string::npos) return "";
    // Cuts out what lies between the tags. The opening tag has 18 characters, so with from 10 and
    // to 50 the cut starts at 28 and is 22 long.
    return all.substr(from + open.size(), to - from - open.size());
}

TEST(LevelOne, ItsFileHoldsTheLessonAndTheGreetingTypesOutInABox) {
    const std::string objects = ObjectsOf("NewLevel1.xml") + ObjectsOf("UILevel.xml");
    ASSERT_FALSE(objects.empty());
    // Both files' objects go under one root, so the lesson and the HUD load as a single level and
    // can find each other.
    Scene scene("<ListOfGameObject>" + objects + "</ListOfGameObject>\r\n");
    SantaUI* santa = scene.Get<SantaUI>("SantaUI");
    ASSERT_NE(santa, nullptr);
    EXPECT_NE(santa->santaText, nullptr);
    EXPECT_NE(santa->player1, nullptr);
    EXPECT_NE(santa->player2, nullptr);
    GameText* boxes = Boxes(scene);
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->slots.size(), 3u);
    EXPECT_EQ(scene.Get<Radio>("Radio")->screens.size(), 8u);
    EXPECT_EQ(scene.Get<LevelTimer>("LevelTimerUI")->frames.size(), 24u);
    EXPECT_EQ(scene.Get<AreaAudioCues>("SantaIntroCue")->audio, "santaIntro");

    // Every file the lesson's pieces name is there.
    for (const char* file : {"talking.ogg", "timeToWork.ogg", "doorOpen.ogg", "h_santaIntro.ogg"})
        EXPECT_EQ(scene.Output().find(file), std::string::npos) << scene.Output();
    EXPECT_EQ(scene.Output().find("NOT LOADED"), std::string::npos) << scene.Output();

    // The greeting is queued at about 1.4 s, so four seconds leave it time to be typed to its last
    // character but not to fade.
    scene.Step(4 * 60);
    const SantaUIText lines;
    EXPECT_EQ(Shown(scene, 0), lines.lines[0]);
    EXPECT_TRUE(boxes->slots[0].frameObject->GetComponent<Sprite>()->enabled);
}

}  // namespace
