#pragma once
// Scene: a level from a level file's text, played frame by frame on the engine's real script,
// physics and particle systems (and the window system) over the fake platform and fake audio.
//
//   QuilloTest::Scene scene(QuilloTest::LevelText({QuilloTest::ObjectXml("Player1", {...})}));
//   scene.Hold(Vk::D, 30);                       // D down for 30 frames
//   EXPECT_GT(scene.Get<Engine::Transform>("Player1")->translation.x, 0.0f);
//
// - The text is written to the sandbox as "Level/Scene.xml" and read by the engine's level reader;
//   then the level's Initialize and every system's Initialize run (scripts' Initialize), as at a
//   level start. Objects and components use the level writer's format (see Data/Level/Tavrel.xml).
// - With copyData the sandbox holds the repository's sprite-sheet descriptions, sounds, controls
//   files, path files and start-up files; checkpoint files are not copied (a player would start at
//   them), so a test that wants one writes it with Data().Write(...).
// - One Step is one frame of the engine's loop: level Update, the systems' Update in order (WINDOW,
//   LOGIC_CONTROLLER, PHYSIC, PARTICLE_CONTROLLER), the sound update, then the developer keys; the
//   frame time stays at options.frameTime. F7 restarts the level as the engine does (the level is
//   read again); any other level change is left in Engine().nextLevelId and not followed.
// - Keys are Windows virtual keys (Vk:: names): Press and Release change the held state; Hold and
//   Tap press, step that many frames (Tap: one) and release. The renderer is present for its
//   texture atlases (animations) and zoom only; it draws nothing.
// - One scene at a time: it is the engine of the run while it lives. Keys and controller locks start
//   released in each new scene.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/CoreEngine.h"
#include "Platform/Platform.h"
#include "TestSupport.h"

namespace QuilloTest {

struct SceneOptions {
    double frameTime = 1.0 / 60.0;
    bool copyData = true;  // copy the repository's Data parts named above into the sandbox
    Engine::LevelId levelId = 5;  // what CurrentLevelId() answers while the scene runs
};

class Scene {
public:
    explicit Scene(const std::string& levelText, SceneOptions options = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    void Step(int frames = 1);
    void Press(int vk);
    void Release(int vk);
    // Down for one frame (steps it).
    void Tap(int vk);
    // Down for that many frames (steps them), then up.
    void Hold(int vk, int frames);
    void SetPad(int index, const Engine::Platform::JoystickState& state);

    Engine::ObjectRef Find(const std::string& name);
    template <class T>
    T* Get(const std::string& objectName) {
        return Find(objectName)->template GetComponent<T>();
    }

    Engine::CoreEngine& Engine();
    DataSandbox& Data();
    std::string Output();  // captured standard output so far
    int Frame() const;     // frames stepped so far

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// ---- Writing level text ----

// One component's element: its type name and (key, value) texts; each value is written under the
// type its class registers, e.g. ComponentXml("RigidBody", {{"dynamicState", "0"}}).
using PropertyTexts = std::vector<std::pair<std::string, std::string>>;
std::string ComponentXml(const std::string& typeName, const PropertyTexts& properties);
// An object's element with its name and component elements.
std::string ObjectXml(const std::string& name, const std::vector<std::string>& components);
// The level file's text around the object elements.
std::string LevelText(const std::vector<std::string>& objects);

// Common pieces.
std::string TransformXml(float x, float y, float z = 0.0f, float scaleX = 100.0f, float scaleY = 100.0f);
std::string SpriteXml(const std::string& source, float transparency = 1.0f);
std::string BodyXml(int dynamicState = 0, float mass = 1.0f, float friction = 0.05f);
std::string BoxXml(float width, float height);

}  // namespace QuilloTest
