/*
 * Boots the real engine once per listed level, lets it play for a second and proves from the
 * pixels that particles, text and sprites are really drawn. A Director system appended to the
 * engine hooks a read-back into the renderer, then switches off one kind of object per frame and
 * finally posts a quit event. The frames pile up in a global list, and the test compares
 * neighbours in it: what differs between two of them is what was just switched off. The list's
 * order therefore has to match the Director's steps.
 */
#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Components/Particle.h"
#include "Components/ParticleEmitter.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Core/CoreEngine.h"
#include "Graphics/Graphic.h"
#include "Platform/Platform.h"
#include "TestSupport.h"
#include "Time/FrameClock.h"

using namespace Engine;

namespace {

// Frames read back from inside the renderer's frame, after the objects are drawn and before the swap.
std::vector<std::vector<unsigned char>> gFrames;
bool gCapture = false;
int gWidth = 0, gHeight = 0;

// Called by the renderer through lineDrawCallback, a hook with no arguments here, so it passes its
// results on through the globals.
void ReadBack() {
    if (!gCapture) return;
    Platform::GetWindowSize(gWidth, gHeight);
    // Widening before the multiplication keeps the byte count from overflowing int. Four-byte
    // pixels also make each row a multiple of 4, which fits OpenGL's default pack alignment, so
    // there is no row padding.
    std::vector<unsigned char> pixels(static_cast<size_t>(gWidth) * gHeight * 4);
    glReadPixels(0, 0, gWidth, gHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    gFrames.push_back(std::move(pixels));
}

// Sums the red, green and blue differences of each pixel and ignores alpha. A sum of 24, such as 8
// + 8 + 8, is still taken as equal, and 25 counts. If the sizes differ, the common part is
// compared.
size_t DifferingPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    size_t count = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        int d = std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]);
        if (d > 24) ++count;
    }
    return count;
}

// Runs last in each frame: turns particles, texts and sprites off one kind at a time, then quits
// through the window system's own quit message.
class Director : public System {
    QUILLO_SYSTEM(Director, 9, "DIRECTOR")
public:
    explicit Director(CoreEngine* e = nullptr) : System(e) {}
    int frame = 0;
    // The start value lies far beyond the frames a run reaches, so no step below matches early,
    // and adding 5 to it does not overflow.
    int kSettle = 1 << 30;  // the frame of the first capture, once a second of play has run

    bool Update() override {
        ++frame;
        Graphic* graphic = engine->GetSystem<Graphic>();
        // Latches once: afterwards frame is no longer below kSettle. If the second is reached at
        // frame 61, capture is switched on in that same call.
        if (kSettle > frame && gElapsedTime >= 1.0f) kSettle = frame;
        if (frame == kSettle) {
            gCapture = true;
            // The drawing of this frame is already over, so the first read-back comes in the next
            // frame, before the Director's next step. With kSettle 61, frames 62 to 66 are
            // captured: all on, no particles, no text, no sprites, and the same again.
            graphic->lineDrawCallback = ReadBack;
        } else if (frame == kSettle + 1) {
            for (auto& object : engine->objects) {
                // Both halves are needed: the emitters go inactive, and the particles already in
                // the object list lose their sprites.
                if (auto* emitter = object->GetComponent<ParticleEmitter>()) emitter->active = false;
                if (object->GetComponent<Particle>())
                    if (auto* sprite = object->GetComponent<Sprite>()) sprite->enabled = false;
            }
        } else if (frame == kSettle + 2) {
            for (auto& object : engine->objects)
                if (auto* text = object->GetComponent<SpriteText>()) text->visible = false;
        } else if (frame == kSettle + 3) {
            for (auto& object : engine->objects)
                if (auto* sprite = object->GetComponent<Sprite>()) sprite->enabled = false;
        } else if (frame == kSettle + 5) {
            // Waiting until step 5 instead of 4 gives a second frame with everything off, which
            // the test compares with the first.
            gCapture = false;
            graphic->lineDrawCallback = nullptr;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            // SDL copies the event into its queue, so a local variable is enough.
            SDL_PushEvent(&quit);
        }
        return true;
    }
};

struct LevelCase {
    const char* name;
    bool particles;
    bool text;
};

// GoogleTest finds this by argument lookup and prints the level's name for a parameter instead of
// its raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class GameLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(GameLevels, RunsWithRealSystemsShowsItsSceneAndQuitsCleanly) {
    const LevelCase& c = GetParam();
    QuilloTest::DataSandbox sandbox;
    sandbox.CopyFromRepo("");
    sandbox.Write("Startup/Level.txt", std::string(c.name) + "\n");
    sandbox.Write("Startup/Fullscreen.txt", "0\n");
    // The list is global and shared by the cases; leftovers would make gFrames[0] a picture of the
    // previous level.
    gFrames.clear();

    QuilloTest::CaptureStdout out;
    bool ran = false, shutDown = false;
    {
        CoreEngine engine;
        ASSERT_TRUE(engine.Boot()) << out.Text();
        ASSERT_NE(engine.GetSystem<Graphic>(), nullptr);
        // Appended after Boot so that it stands behind the systems Boot has set up. Its Update
        // uses Graphic unchecked, hence the assertion above.
        engine.systems.push_back(std::make_shared<Director>(&engine));
        ran = engine.Run();
        shutDown = engine.Shutdown();
    }
    EXPECT_TRUE(ran);
    EXPECT_TRUE(shutDown);
    // Read after the engine's scope has closed, so output from its destructor is searched too.
    std::string text = out.Text();
    EXPECT_EQ(text.find("ERROR::"), std::string::npos) << text;
    EXPECT_EQ(text.find("NOT LOADED"), std::string::npos) << text;

    // Frames: all on, particles off, texts off too, sprites off too (and one more).
    ASSERT_GE(gFrames.size(), 4u);
    const auto& all = gFrames[0];
    const auto& noParticles = gFrames[1];
    const auto& noText = gFrames[2];
    const auto& nothing = gFrames[3];
    size_t total = static_cast<size_t>(gWidth) * gHeight;
    if (c.particles) EXPECT_GT(DifferingPixels(all, noParticles), 20u) << "particles do not show";
    if (c.text) EXPECT_GT(DifferingPixels(noParticles, noText), 50u) << "text does not show";
    // At least a twentieth of the window must change: at 1280 by 720 that is more than 46080 of
    // 921600 pixels.
    EXPECT_GT(DifferingPixels(noText, nothing), total / 20) << "sprites do not show";
    // With everything off only the clear colour is left.
    EXPECT_LT(DifferingPixels(nothing, gFrames[4 < gFrames.size() ? 4 : 3]), 10u);
}

INSTANTIATE_TEST_SUITE_P(TestLevels, GameLevels,
                         ::testing::Values(LevelCase{"LEVEL_TAVREL", true, true},
                                           LevelCase{"Level_ZQPlayground", true, true},
                                           LevelCase{"LEVEL_STRESS", false, false},
                                           LevelCase{"LEVEL_TEST", false, false}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             // GoogleTest accepts just letters, digits and underscores in these
                             // names. The cast matters because isalnum is undefined for negative
                             // char values.
                             std::string n = info.param.name;
                             for (auto& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
