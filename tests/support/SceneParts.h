#pragma once
// Level pieces and scene helpers several game test folders use, built on Scene.h's XML writers.

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Audio/SoundManager.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Input/Input.h"
#include "Scene.h"

namespace QuilloTest {

// Scene.h's level-file writers, for a test folder's scene pieces: `using namespace QuilloTest::LevelXml;`.
namespace LevelXml {
using QuilloTest::BodyXml;
using QuilloTest::BoxXml;
using QuilloTest::ComponentXml;
using QuilloTest::LevelText;
using QuilloTest::ObjectXml;
using QuilloTest::PropertyTexts;
using QuilloTest::SpriteXml;
using QuilloTest::TransformXml;
}  // namespace LevelXml

inline std::string Num(float v) { return std::to_string(v); }

// A level file of the repository (Data/Level/<name>.xml), as text.
inline std::string RepoLevelText(const std::string& name) {
    std::ifstream in(std::string(QUILLO_SOURCE_DIR) + "/Data/Level/" + name + ".xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The PlayerLogic properties of an elf ("RedElf", "GreenElf"): its number, its walk and carry
// frame names and its controller index.
inline PropertyTexts ElfLogic(int no, const std::string& elf, const std::string& controlIndex) {
    return {{"no", std::to_string(no)},
            {"playerBack", elf + "Back"},
            {"playerFront", elf + "Front"},
            {"playerLeft", elf + "Left"},
            {"playerRight", elf + "Right"},
            {"grabFront", elf + "CarryFront"},
            {"grabLeft", elf + "CarryLeft"},
            {"grabRight", elf + "CarryRight"},
            {"grabBack", elf + "CarryBack"},
            {"controlIndex", controlIndex}};
}

// An elf player as the workshop levels write it, its penalty position where it starts.
inline std::string ElfPlayerXml(int no, float x, float y, const PropertyTexts& extra = {}) {
    const std::string elf = no == 1 ? "RedElf" : "GreenElf";
    PropertyTexts logic = ElfLogic(no, elf, std::to_string(no - 1));
    logic.insert(logic.end(), {{"penaltyPositionX", std::to_string(x)}, {"penaltyPositionY", std::to_string(y)}});
    logic.insert(logic.end(), extra.begin(), extra.end());
    return ObjectXml("Player" + std::to_string(no),
                     {TransformXml(x, y, 10.0f, 80.0f, 80.0f), SpriteXml(elf + "Front_0"), BodyXml(0, 0.6f, 0.1f),
                      BoxXml(44, 56), ComponentXml("PlayerLogic", logic)});
}

// A player without a controller (keys from the controls files: player 1 acts with E, player 2 with M).
inline std::string KeyboardPlayerXml(const std::string& name, int no, float x, float y, PropertyTexts extra = {}) {
    PropertyTexts logic = {{"no", std::to_string(no)}, {"playerFront", "RedElfFront"}, {"controlIndex", "999"}};
    logic.insert(logic.end(), extra.begin(), extra.end());
    return ObjectXml(name, {TransformXml(x, y, 10.0f, 50.0f, 50.0f), SpriteXml("RedElfFront_0"), BodyXml(0, 1.0f, 0.4f),
                            BoxXml(50, 50), ComponentXml("PlayerLogic", logic)});
}

// A guard: its own box 50 by 50, a moving body with the script's friction.
inline std::string PatrolGuardXml(const std::string& name, float x, float y, PropertyTexts logic = {}) {
    return ObjectXml(name, {TransformXml(x, y, 10.0f, 50.0f, 50.0f), SpriteXml("guard_front_0"), BodyXml(0, 1.0f, 0.1f),
                            BoxXml(50, 50), ComponentXml("PatrolAI", logic)});
}

// A worker: box 50 by 50, a heavy body of the given state.
inline std::string NpcWorkerXml(const std::string& name, float x, float y, PropertyTexts logic = {},
                                int bodyState = 0) {
    return ObjectXml(name, {TransformXml(x, y, 10.0f, 50.0f, 50.0f), SpriteXml("npc_front_0"),
                            BodyXml(bodyState, 12.0f, 0.1f), BoxXml(50, 50), ComponentXml("NPCLogic", logic)});
}

// An area with a ghost body (players pass through it, the contact test meets it) and a script.
inline std::string GhostAreaXml(const std::string& name, float x, float y, float w, float h, const std::string& script,
                                PropertyTexts logic, const std::string& sprite) {
    return ObjectXml(name, {TransformXml(x, y, 1.0f, w, h), SpriteXml(sprite), BodyXml(2), BoxXml(w, h),
                            ComponentXml(script, logic)});
}

// The end-of-level script with its hidden white cover.
inline std::string EndCoverXml(const std::string& name = "EndGameObj") {
    return ObjectXml(name, {TransformXml(0, 0, 90.0f, 10.0f, 10.0f), SpriteXml("GameObjects/WhiteBlock.png", 0.0f),
                            ComponentXml("EndGameLogic", {})});
}

// The "UILevel" HUD objects as its file writes them, but the ones named in `without`.
inline std::vector<std::string> HudObjectsXml(const std::set<std::string>& without = {}) {
    std::vector<std::string> objects;
    auto add = [&](const std::string& name, const std::string& xml) {
        if (!without.count(name)) objects.push_back(xml);
    };
    auto text = [](const std::string& name) {
        return ObjectXml(name, {TransformXml(0, 0, 1900, 1, 1), ComponentXml("SpriteText", {})});
    };
    auto sprite = [](const std::string& name, const std::string& source, float w, float h) {
        return ObjectXml(name, {TransformXml(0, 0, 1900, w, h), SpriteXml(source)});
    };
    add("UIScript", ObjectXml("UIScript", {ComponentXml("AllUIScript", {})}));
    for (const char* prefix : {"Timer", "Sabotage", "Evidence"}) {
        const std::string p = prefix;
        add(p + "UIObj", sprite(p + "UIObj", "HudClockIcon", 64, 64));
        add(p + "UITxt", text(p + "UITxt"));
        add(p + "UITxtShadow", text(p + "UITxtShadow"));
    }
    add("SpeechUIBG", sprite("SpeechUIBG", "SpeechBubbleBG", 480, 120));
    add("charPortrait", sprite("charPortrait", "santaPortrait_0", 112, 112));
    add("SpeechUIChar", text("SpeechUIChar"));
    add("SpeechUITxt", text("SpeechUITxt"));
    return objects;
}

inline Engine::PlayerLogic* PlayerNamed(Scene& scene, const std::string& name = "Player1") {
    return scene.Get<Engine::PlayerLogic>(name);
}
inline Engine::Vec3& At(Scene& scene, const std::string& name) {
    return scene.Get<Engine::Transform>(name)->translation;
}

// Steps until the test holds or the frames run out; the frames stepped.
template <class Condition>
int StepUntil(Scene& scene, Condition holds, int limit = 1200) {
    int frames = 0;
    while (!holds() && frames < limit) {
        scene.Step();
        ++frames;
    }
    return frames;
}

// Whether a sound with this tag is playing now.
inline bool SoundPlaying(const std::string& tag) {
    for (const Engine::SoundInstance& instance : Engine::gSoundInstances) {
        if (instance.tag != tag) continue;
        bool playing = false;
        instance.channel.IsPlaying(&playing);
        return playing;
    }
    return false;
}

// Keys, typed keys and controller locks all released.
inline void ReleaseKeys() {
    std::memset(Engine::gKeyboardState, 0, sizeof Engine::gKeyboardState);
    std::memset(Engine::gKeyboardPrevious, 0, sizeof Engine::gKeyboardPrevious);
    std::memset(Engine::gTypingPrevious, 0, sizeof Engine::gTypingPrevious);
    for (auto& lock : Engine::gControllerLocks) lock = Engine::ControllerLock{};
}

}  // namespace QuilloTest
