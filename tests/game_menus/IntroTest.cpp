// The splash of the shipped "LEVEL_INTRO": two logos, the controller screen, the skip and the menu.
#include "MenuScene.h"

#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Game/Logic/IntroScript/IntroScript.h"
#include "Platform/VirtualKeys.h"

namespace {

using namespace Engine;
using namespace MenuTest;
using QuilloTest::Scene;

IntroScript* Intro(Scene& scene) { return scene.Get<IntroScript>("IntroHolder"); }

// Steps until the intro reaches the phase (at most a minute of frames).
void RunTo(Scene& scene, int phase) {
    // The bound of 3600 frames turns a stuck intro into a failure instead of an endless loop.
    for (int i = 0; i < 3600 && Intro(scene)->phase < phase; ++i) scene.Step();
    // The loop also ends on a later phase, so asking for equality catches a phase that was jumped
    // over. The assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(Intro(scene)->phase, phase);
}

TEST(Intro, TheFirstLogoShowsTwoSecondsFadesAndCannotBeSkipped) {
    Scene scene(ShippedLevel("LEVEL_INTRO"));
    // The camera is moved off the origin so that a logo centred on the view can be told from one
    // left at its place in the file.
    SetCameraCentre(Vec2(25, -15));
    const Vec3 scale = scene.Get<Transform>("schoolLogo")->scale;
    EXPECT_FALSE(scene.Get<Sprite>("groupLogo")->enabled);
    scene.Step();
    Transform* logo = scene.Get<Transform>("schoolLogo");
    EXPECT_TRUE(scene.Get<Sprite>("schoolLogo")->enabled);
    EXPECT_FLOAT_EQ(logo->translation.x, 25.0f);
    EXPECT_FLOAT_EQ(logo->translation.y, -15.0f);
    EXPECT_FLOAT_EQ(logo->scale.x, scale.x);
    // Placing the logo keeps its width but flattens its depth scale to zero.
    EXPECT_FLOAT_EQ(logo->scale.z, 0.0f);
    // A key tap and a pad button held for 140 frames both have to be ignored. The frames also run
    // past the two full seconds into the fade, so the transparency is already below 1.
    scene.Tap('X');
    scene.SetPad(0, Pad(0));
    scene.Step(140);
    scene.SetPad(0, PadIdle());
    EXPECT_EQ(Intro(scene)->phase, IntroScript::kFirstLogo);
    EXPECT_EQ(scene.Engine().nextLevelId, 5);
    EXPECT_LT(scene.Get<Sprite>("schoolLogo")->transparency, 1.0f);
    EXPECT_FALSE(Playing("group"));
    RunTo(scene, IntroScript::kSecondLogo);
    // Two seconds and a fade of one second at 60 frames a second.
    EXPECT_NEAR(scene.Frame(), 180, 3);
}

TEST(Intro, TheJingleStartsOnceWithTheSecondLogo) {
    Scene scene(ShippedLevel("LEVEL_INTRO"));
    EXPECT_TRUE(Registered("group"));
    RunTo(scene, IntroScript::kSecondLogo);
    scene.Step();
    EXPECT_TRUE(Playing("group"));
    EXPECT_TRUE(Intro(scene)->voicePlayed);
    // With the sound stopped by hand, a script that started the jingle whenever it was silent
    // would be heard within the next 30 frames.
    StopAllSounds();
    scene.Step(30);
    EXPECT_FALSE(Playing("group"));
}

// The parameter packs two choices: half of it is the phase to skip from, and its last bit picks
// pad or key.
class Skip : public ::testing::TestWithParam<int> {};

TEST_P(Skip, AKeyOrAnyPadButtonFromTheSecondScreenOnGoesToTheMenu) {
    const int phase = GetParam() / 2;
    const bool pad = GetParam() % 2;
    Scene scene(ShippedLevel("LEVEL_INTRO"));
    RunTo(scene, phase);
    scene.Step();
    // One frame into the phase nothing has asked for the menu yet, so the change below comes from
    // the button.
    EXPECT_EQ(scene.Engine().nextLevelId, 5);
    if (pad) {
        // Another button than in the first-logo test, as any of them may skip.
        scene.SetPad(0, Pad(5));
        scene.Step();
    } else {
        scene.Tap(Vk::Space);
    }
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Menu);
}

// 2 and 3 skip from the second logo by key and pad, 4 and 5 do so from the controller screen; 3,
// for example, is named SecondLogoPad.
INSTANTIATE_TEST_SUITE_P(SecondLogoAndController, Skip, ::testing::Values(2, 3, 4, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param / 2 == 1 ? "SecondLogo" : "Controller") +
                                    (info.param % 2 ? "Pad" : "Key");
                         });

TEST(Intro, TheControllerScreenShowsItsBlackLineAndEndsInTheMenuAfterTwoSeconds) {
    Scene scene(ShippedLevel("LEVEL_INTRO"));
    RunTo(scene, IntroScript::kControllerScreen);
    SpriteText* line = scene.Get<SpriteText>("ControllerTxt");
    scene.Step();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->visible);
    EXPECT_EQ(line->text, "This Game is best played with a controller");
    EXPECT_EQ(line->fontSize, 25);
    // A sum of zero means black, as colour parts are not negative.
    EXPECT_EQ(line->colorR + line->colorG + line->colorB, 0.0f);
    Transform* picture = scene.Get<Transform>("Controller");
    Transform* place = scene.Get<Transform>("ControllerTxt");
    // The line starts 320 units left of the picture's centre, level with its top edge.
    EXPECT_FLOAT_EQ(place->translation.x, picture->translation.x - 320.0f);
    EXPECT_FLOAT_EQ(place->translation.y, picture->translation.y + picture->scale.y * 0.5f);
    const int start = scene.Frame();
    RunTo(scene, IntroScript::kDone);
    // Two seconds are 120 frames; the tolerance covers the step already taken before the start was
    // noted.
    EXPECT_NEAR(scene.Frame() - start, 120, 2);
    scene.Step();
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Menu);
}

TEST(Intro, AMissingSplashIsSkippedRatherThanWaitedFor) {
    std::vector<std::string> objects;
    // Rebuilds the shipped level without its second logo, so the other objects stay as the game
    // has them.
    for (const std::string& object : ObjectsOf(ShippedLevel("LEVEL_INTRO")))
        if (NameOf(object) != "groupLogo") objects.push_back(object);
    Scene scene(QuilloTest::LevelText(objects));
    // An intro that waited for the missing logo would run into the frame limit of RunTo.
    RunTo(scene, IntroScript::kDone);
    scene.Step();
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Menu);
}

TEST(Intro, FreeStopsTheJingle) {
    Scene scene(ShippedLevel("LEVEL_INTRO"));
    RunTo(scene, IntroScript::kSecondLogo);
    scene.Step();
    ASSERT_TRUE(Playing("group"));
    // No step follows, so Free itself has to stop the sound.
    Intro(scene)->Free();
    EXPECT_FALSE(Playing("group"));
}

}  // namespace
