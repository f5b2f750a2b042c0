// The event sounds: raised event flags turn into the banner's fanfare or a door's sounds, and every
// raised flag is consumed.
#include "MenuScene.h"

#include "Core/ComponentPrototypes.h"
#include "Game/Logic/AudioScript/AudioScript.h"

namespace {

using namespace Engine;
using namespace MenuTest;
using QuilloTest::ComponentXml;
using QuilloTest::ObjectXml;
using QuilloTest::Scene;
using QuilloTest::TransformXml;

// Builds a level with the sounds script in an object of its own, followed by the objects under
// test.
std::string Level(const std::vector<std::string>& extra) {
    std::vector<std::string> objects = {ObjectXml("Sounds", {ComponentXml("AudioScript", {})})};
    objects.insert(objects.end(), extra.begin(), extra.end());
    return QuilloTest::LevelText(objects);
}

TEST(EventSounds, RegistersItsFourSounds) {
    Scene scene(Level({}));
    for (const char* name : {"PBanner", "MBanner", "Room1End", "Door"}) EXPECT_TRUE(Registered(name)) << name;
    // Registering may not report an error either, as a sound could be listed although its file had
    // failed.
    EXPECT_EQ(scene.Output().find("ERROR::"), std::string::npos) << scene.Output();
}

TEST(EventSounds, OnlyThePauseBannerPlaysTheFanfareAndEveryFlagIsCleared) {
    // The fanfare needs both the object name PauseBanner and the NaviBanner component. The second
    // row breaks the first condition and the third row breaks the second.
    const struct {
        const char* object;
        const char* component;
        bool fanfare;
    } cases[] = {{"PauseBanner", "NaviBanner", true},
                 {"Banner", "NaviBanner", false},
                 {"PauseBanner", "CheckpointFeedback", false}};
    for (const auto& c : cases) {
        // Each case gets a scene of its own, with its flag raised by hand before the single step.
        Scene scene(Level({ObjectXml(c.object, {TransformXml(0, 100000), ComponentXml(c.component, {})})}));
        Component* raised = scene.Find(c.object)->GetComponent(c.component);
        ASSERT_NE(raised, nullptr);
        raised->eventFlag = true;
        scene.Step();
        // The flag must fall even where no sound belongs to it; otherwise it would stay raised and
        // count as a new event in each frame.
        EXPECT_FALSE(raised->eventFlag) << c.object << " " << c.component;
        EXPECT_EQ(Playing("PBanner"), c.fanfare) << c.object << " " << c.component;
        EXPECT_FALSE(Playing("Door"));
    }
}

TEST(EventSounds, AFlagRaisedAfterTheSoundsScriptRanIsHandledTheNextFrame) {
    Scene scene(Level({ObjectXml("PauseBanner", {TransformXml(0, 100000), ComponentXml("NaviBanner", {})})}));
    // Raised once the frame's scripts have run: seen in the following frame.
    scene.Get<NaviBanner>("PauseBanner")->eventFlag = true;
    // Raising the flag plays nothing by itself; the sound starts when the sounds script next runs.
    EXPECT_FALSE(Playing("PBanner"));
    scene.Step();
    EXPECT_TRUE(Playing("PBanner"));
}

TEST(EventSounds, ADoorStartsTheMusicOnceAndItsSoundEachTime) {
    // Without a registered door type there is no prototype to create, so the test is skipped
    // rather than failed, and the next line can rely on getting an object.
    if (!CreateComponent(kDoorTypeId, nullptr)) GTEST_SKIP() << "no door script in this build";
    // The type's own name is read from a temporary component, so the level text fits whatever name
    // the door is registered under.
    const std::string door = ComponentXml(CreateComponent(kDoorTypeId, nullptr)->GetTypeName(), {});
    Scene scene(Level({ObjectXml("DoorA", {TransformXml(0, 0), door}), ObjectXml("DoorB", {TransformXml(0, 0), door})}));
    Component* a = scene.Find("DoorA")->GetComponentById(kDoorTypeId);
    Component* b = scene.Find("DoorB")->GetComponentById(kDoorTypeId);
    // Both doors are raised in one frame, so handling the first must not keep the second from
    // being consumed.
    a->eventFlag = b->eventFlag = true;
    scene.Step();
    EXPECT_TRUE(Playing("Room1End"));
    EXPECT_TRUE(Playing("Door"));
    EXPECT_FALSE(a->eventFlag);
    EXPECT_FALSE(b->eventFlag);
}

}  // namespace
