/*
 * Runs the engine's systems over fake devices so that a test can step a level frame by frame, and
 * writes the XML text such a level is read from. The constructor puts the text into the sandbox,
 * then Start builds the systems and enters LevelStart. Later frames go through OneFrame, which may
 * end the level and start it again. Teardown takes the same LevelEnd path while the engine still
 * exists. The XML functions nest: component elements go into an object's element, and object
 * elements into the level's text.
 */
#include "Scene.h"

#include "FakeDevices.h"

#include <cstring>
#include <filesystem>
#include <sstream>

#include "Audio/SoundManager.h"
#include "AudioLayer/ClockedBackend.h"
#include "Core/ComponentPrototypes.h"
#include "Graphics/Graphic.h"
#include "Input/Input.h"
#include "Logic/LogicController.h"
#include "Particles/ParticleController.h"
#include "Physics/Physic.h"
#include "Serialization/LevelFile.h"
#include "Time/FrameClock.h"
#include "Window/Window.h"

namespace QuilloTest {

using namespace Engine;

namespace {

const char* kSceneLevel = "Scene";
// What a scene copies of the repository's data tree.
const char* kCopied[] = {"Art/Spritesheet", "Audio", "Controls", "PatrolPath", "PutFirePath", "Startup"};

// Reads the scene's level file; ids and names are the test's.
class SceneLevel : public Level {
public:
    explicit SceneLevel(LevelId id_) : id(id_) {}
    void Load() override { LoadLevelFile(kSceneLevel); }
    LevelId GetLevelId() const override { return id; }
    const std::string& GetName() const override {
        // Static because the function returns a reference, which must outlive the call.
        static const std::string name = "LEVEL_SCENE";
        return name;
    }

private:
    LevelId id;
};

}  // namespace

// Members are destroyed in reverse order, so the sandbox and the capture outlive the level and the
// engine.
struct Scene::Impl {
    SceneOptions options;
    DataSandbox sandbox;
    CaptureStdout capture;
    Platform::FakeBackend* platform = nullptr;
    // Read when Impl is created, before Start overwrites the global, so the destructor can put the
    // old value back.
    double savedFrameTime = gFrameTime;
    std::unique_ptr<CoreEngine> engine;
    std::unique_ptr<SceneLevel> level;
    std::vector<System*> running;  // the systems a frame updates, in the engine's order
    int frame = 0;

    void Start();
    void LevelStart();
    void LevelEnd();
    void OneFrame();
};

void Scene::Impl::Start() {
    if (options.copyData)
        for (const char* part : kCopied)
            if (std::filesystem::exists(std::filesystem::path(QUILLO_SOURCE_DIR) / "Data" / part))
                sandbox.CopyFromRepo(part);

    // Keys and controller locks start released, whatever an earlier scene left.
    platform = &UseFakeDevices();

    engine = std::make_unique<CoreEngine>();
    auto window = std::make_shared<Window>(engine.get());
    auto logic = std::make_shared<LogicController>(engine.get());
    auto physic = std::make_shared<Physic>(engine.get());
    auto particles = std::make_shared<ParticleController>(engine.get());
    auto graphic = std::make_shared<Graphic>(engine.get());
    engine->systems = {window, logic, physic, particles, graphic};
    // Graphic is in the engine's list but not in this one, so a frame never updates it. The casts
    // give the braced list a single element type. The raw pointers stay valid as long as the
    // engine holds its systems.
    for (System* system : {static_cast<System*>(window.get()), static_cast<System*>(logic.get()),
                           static_cast<System*>(physic.get()), static_cast<System*>(particles.get())}) {
        system->Load();
        running.push_back(system);
    }
    // The renderer draws nothing here; it lends its atlases to the animations.
    graphic->window = window.get();
    graphic->LoadAtlases();

    level = std::make_unique<SceneLevel>(options.levelId);
    engine->currentLevel = level.get();
    // With all three ids equal, the first frame finds no level change pending.
    engine->currentLevelId = engine->nextLevelId = engine->previousLevelId = options.levelId;
    engine->running = true;
    gFrameTime = options.frameTime;
    LevelStart();
}

// What the engine does at a level start or restart.
void Scene::Impl::LevelStart() {
    // Empties the engine first, so a restart doesn't add the level's objects to those of the
    // previous run.
    engine->ClearObjects();
    StopAllSounds();
    level->Load();
    level->Initialize();
    for (System* system : running) system->Initialize();
}

// Leaves the objects in place: a restart clears them in LevelStart, the destructor right after
// this call.
void Scene::Impl::LevelEnd() {
    level->Free();
    ResetViewState();
    for (System* system : running) system->Free();
}

void Scene::Impl::OneFrame() {
    gFrameTime = options.frameTime;
    level->Update();
    for (System* system : running) system->Update();
    // The fake audio clock moves by the same step as the game, before UpdateAudio looks at the
    // sounds: at 1/60 s a frame, 60 steps play one second.
    if (AudioLayer::FakeBackend* audio = FakeAudio()) audio->Advance(options.frameTime);
    UpdateAudio();
    engine->DeveloperKeys();
    ++frame;
    // Checked once the frame is complete and counted, so the count runs on across a restart. The
    // id is put back before LevelStart; left as it was, it would restart the level on each
    // following frame.
    if (engine->nextLevelId == kLevelRestart) {
        LevelEnd();
        engine->nextLevelId = engine->currentLevelId;
        LevelStart();
    }
}

// The level text must be in the sandbox before Start, which already loads the level.
Scene::Scene(const std::string& levelText, SceneOptions options) : impl(std::make_unique<Impl>()) {
    impl->options = options;
    impl->sandbox.Write(std::string("Level/") + kSceneLevel + ".xml", levelText);
    impl->Start();
}

Scene::~Scene() {
    impl->LevelEnd();
    impl->engine->ClearObjects();
    // The engine goes while the fake devices are still installed, since its systems were built on
    // them.
    impl->engine.reset();
    ReleaseFakeDevices();
    gFrameTime = impl->savedFrameTime;
}

void Scene::Step(int frames) {
    for (int i = 0; i < frames; ++i) impl->OneFrame();
}

void Scene::Press(int vk) { impl->platform->SetKey(vk, true); }

void Scene::Release(int vk) { impl->platform->SetKey(vk, false); }

void Scene::Tap(int vk) { Hold(vk, 1); }

// With zero frames the key goes down and up between frames, and no update sees it.
void Scene::Hold(int vk, int frames) {
    Press(vk);
    Step(frames);
    Release(vk);
}

void Scene::SetPad(int index, const Platform::JoystickState& state) { impl->platform->SetJoystick(index, state); }

ObjectRef Scene::Find(const std::string& name) { return impl->engine->FindObject(name); }

CoreEngine& Scene::Engine() { return *impl->engine; }

DataSandbox& Scene::Data() { return impl->sandbox; }

std::string Scene::Output() { return impl->capture.Text(); }

int Scene::Frame() const { return impl->frame; }

// ---- Level text ----

std::string ComponentXml(const std::string& typeName, const PropertyTexts& properties) {
    // The prototype has no owner and serves only to look up each property's type; without one,
    // every property is written as a string. Values go in unescaped, so they must already be valid
    // XML text.
    std::shared_ptr<Component> prototype = CreateComponent(TypeIdFromName(typeName), nullptr);
    std::ostringstream out;
    out << "        <" << typeName << ">\n";
    for (const auto& [key, value] : properties) {
        const uint8_t type = prototype ? prototype->GetPropertyType(key) : kPropertyString;
        out << "            <" << PropertyTypeName(type) << " name=\"" << key << "\">" << value << "</"
            << PropertyTypeName(type) << ">\n";
    }
    out << "        </" << typeName << ">\n";
    return out.str();
}

std::string ObjectXml(const std::string& name, const std::vector<std::string>& components) {
    std::string out = "    <Object>\n        <string name=\"Name\">" + name + "</string>\n";
    for (const auto& component : components) out += component;
    return out + "    </Object>\n";
}

std::string LevelText(const std::vector<std::string>& objects) {
    std::string out = "<ListOfGameObject>\n";
    for (const auto& object : objects) out += object;
    return out + "</ListOfGameObject>\n";
}

namespace {
// Default stream format: six significant digits and no trailing zeros, so 100.0f gives "100" and
// 1234.567f gives "1234.57".
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

// The depth scale follows scaleX: scales of 80 and 40 give a scaleZ of 80.
std::string TransformXml(float x, float y, float z, float scaleX, float scaleY) {
    return ComponentXml("Transform", {{"translationX", Number(x)},
                                      {"translationY", Number(y)},
                                      {"translationZ", Number(z)},
                                      {"scaleX", Number(scaleX)},
                                      {"scaleY", Number(scaleY)},
                                      {"scaleZ", Number(scaleX)}});
}

std::string SpriteXml(const std::string& source, float transparency) {
    return ComponentXml("Sprite", {{"spriteSource", source}, {"enabled", "1"}, {"transparency", Number(transparency)}});
}

// The state passes through Number as a float and still comes out whole: 2 is written as "2".
std::string BodyXml(int dynamicState, float mass, float friction) {
    return ComponentXml("RigidBody",
                        {{"dynamicState", Number(static_cast<float>(dynamicState))},
                         {"mass", Number(mass)},
                         {"kineticFriction", Number(friction)}});
}

std::string BoxXml(float width, float height) {
    return ComponentXml("BoxCollision", {{"scaleHorizontal", Number(width)}, {"scaleVertical", Number(height)}});
}

}  // namespace QuilloTest
