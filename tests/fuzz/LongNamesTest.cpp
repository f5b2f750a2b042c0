// File names longer than the file system allows (255 bytes a name) are missing files, never exceptions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AudioLayer/AudioLayer.h"
#include "AudioLayer/ClockedBackend.h"
#include "Core/Utility.h"
#include "Graphics/TextureAtlas.h"
#include "TestSupport.h"

namespace {

using QuilloTest::CaptureStdout;
using QuilloTest::DataSandbox;

// 300 characters, clearly over the 255 limit even before an extension is added.
const std::string kLong(300, 'n');

TEST(LongNames, ListingAFolderWithATooLongNameFails) {
    DataSandbox sandbox;
    // Exactly at the limit, so this file can be created and must be listed like any other.
    const std::string longest(255, 'f');
    sandbox.Write("Dir/" + longest, "x");
    // The entry put in beforehand shows two rules: a failed listing leaves the vector untouched,
    // and a successful one appends to it.
    std::vector<std::string> names{"kept"};
    EXPECT_FALSE(Engine::ListDirectory("../Data/" + kLong, names));
    EXPECT_FALSE(Engine::ListDirectory("../Data/Dir/" + kLong, names));
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
    ASSERT_TRUE(Engine::ListDirectory("../Data/Dir", names));
    EXPECT_EQ(names, (std::vector<std::string>{"kept", longest}));
}

TEST(LongNames, AnAtlasWithATooLongNameIsMissing) {
    DataSandbox sandbox;
    CaptureStdout capture;
    Engine::TextureAtlas atlas;
    const std::string path = "../Data/Art/Spritesheet/" + kLong + ".xml";
    EXPECT_FALSE(Engine::ReadTextureAtlas(path, atlas));
    // The whole output is compared, so the long path must appear uncut and no second message may
    // follow.
    EXPECT_EQ(capture.Text(), "Texture atlas " + path + " no such file, skipped\n");
}

TEST(LongNames, ASoundWithATooLongNameIsNotFound) {
    using namespace Engine::AudioLayer;
    DataSandbox sandbox;
    SelectBackend([] { return std::make_unique<FakeBackend>(); });
    std::unique_ptr<System> system;
    ASSERT_EQ(System::Create(system), Result::Ok);
    ASSERT_EQ(system->Init(8), Result::Ok);
    Sound* sound = nullptr;
    EXPECT_EQ(system->CreateSound("../Data/Audio/" + kLong + ".ogg", LoopMode::Off, &sound), Result::FileNotFound);
    // Here the long name is a folder in the middle of the path, which has to end in the same
    // result as a long file name.
    EXPECT_EQ(system->CreateSound("../Data/" + kLong + "/step.ogg", LoopMode::Off, &sound), Result::FileNotFound);
    EXPECT_EQ(sound, nullptr);
    // The system goes first, while the backend choice it was created under is still in place; then
    // the choice is reset for later tests.
    system.reset();
    SelectBackend(nullptr);
}

}  // namespace
