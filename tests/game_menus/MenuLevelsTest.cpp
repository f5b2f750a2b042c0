// The logo, main-menu and selection levels through the engine's own level loop: the whole flow from
// the start-up file to quitting, the menu's tune, and the map's view.
#include "MenuScene.h"

#include <cstring>
#include <functional>
#include <map>

#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Game/Level/MenuLevels.h"
#include "Graphics/Graphic.h"
#include "Input/Input.h"
#include "LoopDirector.h"
#include "Platform/VirtualKeys.h"
#include "Time/FrameClock.h"
#include "Time/Random.h"
#include "Window/Window.h"

namespace {

using namespace Engine;
using namespace MenuTest;


// The value that FixedDraw hands out in place of a random number. A draw of 0.5 picks tune 0,
// which the flow test listens for.
float gDraw = 0.5f;
float FixedDraw() { return gDraw; }

// A sandbox with the repository's data on the fake platform and the fake audio output.
class MenuLevels : public QuilloTest::BootedLoop {
protected:
    void SetUp() override {
        BootedLoop::SetUp();
        // Set after the base class has prepared the loop, and taken out again before the base
        // tears it down, because the random source is global.
        SetRandomSource(FixedDraw);
    }
    void TearDown() override {
        SetRandomSource(nullptr);
        BootedLoop::TearDown();
    }

    // A renderer that lends its atlases and zoom, as the game's would, without drawing.
    static void AddRenderer(CoreEngine& engine) {
        auto graphic = std::make_shared<Graphic>(&engine);
        // The window system has to be in the engine's list already, so tests add it before they
        // call this.
        graphic->window = engine.GetSystem<Window>();
        graphic->LoadAtlases();
        engine.systems.push_back(graphic);
    }
};


TEST_F(MenuLevels, LogoIntroMenuSelectionPauseBackToTheMenuAndQuit) {
    // The start-up file names the first level, so the flow begins at the logo as it would for a
    // player.
    sandbox.Write("Startup/Level.txt", "LEVEL_LOGO\n");
    std::map<std::string, bool> heard;
    float mapZoom = 0.0f;
    Vec3 backdrop;
    int width = 0, height = 0;

    CoreEngine engine;
    ASSERT_TRUE(engine.Boot()) << out.Text();
    AddRenderer(engine);
    // The limit of 20000 frames ends a run that never quits; the check on the total afterwards
    // tells the two endings apart.
    auto director = std::make_shared<QuilloTest::LoopDirector>(&engine, 20000);
    engine.systems.push_back(director);
    // Keys go down in one frame and up three frames later, whatever level runs by then; scripts see
    // them from the next frame.
    std::vector<std::pair<int, int>> releases;  // (frame of the run, key)
    // Presses go by the frame within the level, but releases by the frame of the whole run. A
    // press that switches levels would otherwise never be released, as the level's own count
    // starts again.
    auto key = [&](int frame, int at, int vk) {
        if (frame != at) return;
        platform->SetKey(vk, true);
        releases.emplace_back(director->total + 3, vk);
    };
    director->play = [&](LevelId level, int frame) {
        const int visit = director->Visits(level);
        // Old releases stay in the list. Each matches a single frame of the run, so none is
        // repeated.
        for (const auto& [when, vk] : releases)
            if (when == director->total) platform->SetKey(vk, false);
        // Sounds may end before the run does, so they are polled each frame, and having been heard
        // once is enough.
        auto listen = [&](const char* name) { heard[name] = heard[name] || Playing(name); };
        if (level == LevelIds::Logo) {
            listen("group");
            // The first logo takes about 180 frames and cannot be skipped, so frame 200 falls into
            // the second.
            key(frame, 200, Vk::Space);  // the second logo is up: skip
        } else if (level == LevelIds::Menu && visit == 1) {
            listen("MainMenu0");
            key(frame, 10, Vk::Return);  // Start
        } else if (level == LevelIds::Selection) {
            listen("Selection");
            listen("PBanner");
            if (frame == 2) {
                // The map's zoom, backdrop and window size are kept now, because the run is over
                // and the level gone when they are checked.
                mapZoom = Zoom();
                backdrop = FindObject("Background")->GetComponent<Transform>()->scale;
                WindowSize(width, height);
            }
            key(frame, 10, Vk::Escape);   // pause
            key(frame, 90, Vk::Down);     // how to play
            key(frame, 130, Vk::Down);    // quit
            key(frame, 170, Vk::Return);  // asks
            key(frame, 210, Vk::Return);  // yes: back to the menu
        } else if (level == LevelIds::Menu && visit == 2) {
            listen("BtnHov");
            // The second visit goes down two entries from Start to Quit, and then confirms twice,
            // once on the button and once on the banner.
            key(frame, 10, Vk::Down);
            key(frame, 50, Vk::Down);
            key(frame, 90, Vk::Return);   // Quit: the banner asks
            key(frame, 180, Vk::Return);  // yes: the game ends
        }
    };
    EXPECT_TRUE(engine.Run());
    EXPECT_TRUE(engine.Shutdown());

    // The menu must appear twice, so quitting from the map's pause returned to it instead of
    // ending the game.
    EXPECT_EQ(director->levels, (std::vector<LevelId>{LevelIds::Logo, LevelIds::Menu, LevelIds::Selection,
                                                      LevelIds::Menu}));
    EXPECT_LT(director->total, 20000);
    for (const char* name : {"group", "MainMenu0", "Selection", "PBanner", "BtnHov"}) EXPECT_TRUE(heard[name]) << name;
    ASSERT_GT(width, 0);
    // The zoom is the design width over the real width, so the backdrop exactly covers the window
    // at any size.
    EXPECT_FLOAT_EQ(mapZoom, 1280.0f / static_cast<float>(width));
    EXPECT_FLOAT_EQ(backdrop.x, static_cast<float>(width));
    EXPECT_FLOAT_EQ(backdrop.y, static_cast<float>(height));
    const std::string text = out.Text();
    EXPECT_EQ(text.find("ERROR::"), std::string::npos) << text;
    EXPECT_EQ(text.find("sound failed"), std::string::npos) << text;
    EXPECT_EQ(text.find("No such level"), std::string::npos) << text;
}

TEST_F(MenuLevels, TheMenuDrawsItsTuneAndStopsItWhenLeft) {
    // The switch between the tunes lies between draws of 0.52 and 0.53; 0.01 and 1.0 cover the far
    // ends and must still give a tune that exists.
    const struct {
        float draw;
        int choice;
    } cases[] = {{0.01f, 0}, {0.52f, 0}, {0.53f, 1}, {1.0f, 1}};
    CoreEngine engine;
    // The engine is not booted here, so the test starts the audio itself before a level can play
    // anything.
    ASSERT_TRUE(InitAudio());
    LevelMenu menu;
    for (const auto& c : cases) {
        gDraw = c.draw;
        // The same menu object is loaded again for each case. Clearing first means that the
        // objects found below come from this load.
        engine.ClearObjects();
        menu.Load();
        EXPECT_EQ(menu.musicChoice, c.choice) << c.draw;
        EXPECT_TRUE(Playing("MainMenu" + std::to_string(c.choice))) << c.draw;
        // There are two tunes, so 1 minus the choice is the one that must stay silent.
        EXPECT_FALSE(Playing("MainMenu" + std::to_string(1 - c.choice))) << c.draw;
        EXPECT_TRUE(FindObject("StartButton")) << "the menu file";
        EXPECT_TRUE(FindObject("MenuSnowfall")) << "the snow file";
        menu.Unload();
        EXPECT_FALSE(Playing("MainMenu" + std::to_string(c.choice)));
    }
    // The draw is global and other tests count on 0.5.
    gDraw = 0.5f;
}

TEST_F(MenuLevels, TheMapFillsTheWindowWidthAtAnySize) {
    // The zoom is 1280 over the width: 1920 gives 2/3 and 1600 gives 0.8. The last case has a map
    // file without objects, which the level must also survive.
    const struct {
        int width, height;
        float zoom;
        bool background;
    } cases[] = {{1920, 1080, 2.0f / 3.0f, true}, {1280, 720, 1.0f, true}, {1600, 900, 0.8f, false}};
    for (const auto& c : cases) {
        // The empty file stays in the sandbox, so a case that needs the backdrop cannot come after
        // this one.
        if (!c.background) sandbox.Write("Level/SelectionMap_v2.xml", "<ListOfGameObject>\n</ListOfGameObject>\n");
        CoreEngine engine;
        // The fake window is described by hand instead of being created, which lets each case
        // choose its size.
        platform->windowCreated = true;
        platform->width = c.width;
        platform->height = c.height;
        auto window = std::make_shared<Window>(&engine);
        engine.systems.push_back(window);
        AddRenderer(engine);
        ASSERT_TRUE(InitAudio());
        LevelSelection map;
        map.Load();
        // The zoom is already right after Load; the music and the backdrop's size are looked at
        // only after Initialize.
        EXPECT_FLOAT_EQ(Zoom(), c.zoom) << c.width;
        EXPECT_TRUE(FindObject("PauseScript")) << "the pause file";
        map.Initialize();
        EXPECT_TRUE(Playing("Selection"));
        if (c.background) {
            Transform* backdrop = FindObject("Background")->GetComponent<Transform>();
            EXPECT_FLOAT_EQ(backdrop->scale.x, static_cast<float>(c.width));
            EXPECT_FLOAT_EQ(backdrop->scale.y, static_cast<float>(c.height));
        } else {
            EXPECT_FALSE(FindObject("Background"));
        }
        map.Free();
        EXPECT_FALSE(Playing("Selection"));
        // The objects go before this round's engine ends, and the next round starts with none.
        engine.ClearObjects();
    }
}

}  // namespace
