#pragma once
// Helpers for the menu tests: the shipped menu level files (whole or with their objects
// reordered), pad states, and what the sound manager is playing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Audio/SoundManager.h"
#include "Game/Logic/NaviBanner/NaviBanner.h"
#include "Game/Logic/NaviButton/NaviButton.h"
#include "Game/Logic/PauseScript/PauseScript.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/Navigation.h"
#include "Platform/Platform.h"
#include "SceneParts.h"

namespace MenuTest {

using Engine::GameObject;
using Engine::NaviButton;

// A level file of the repository, as text.
inline std::string ShippedLevel(const std::string& name) {
    std::string text = QuilloTest::RepoLevelText(name);
    EXPECT_FALSE(text.empty()) << name;
    return text;
}

// The object elements of a level file's text, in file order.
inline std::vector<std::string> ObjectsOf(const std::string& level) {
    std::vector<std::string> objects;
    const std::string open = "<Object>", close = "</Object>";
    for (size_t at = level.find(open); at != std::string::npos; at = level.find(open, at)) {
        const size_t end = level.find(close, at) + close.size();
        objects.push_back(level.substr(at, end - at) + "\n");
        at = end;
    }
    return objects;
}

inline std::string NameOf(const std::string& object) {
    const std::string key = "<string name=\"Name\">";
    const size_t at = object.find(key) + key.size();
    return object.substr(at, object.find('<', at) - at);
}

// The file's objects with the named one moved to the front or to the back.
inline std::string WithObjectMoved(const std::string& level, const std::string& name, bool toFront) {
    std::vector<std::string> rest;
    std::string moved;
    for (const std::string& object : ObjectsOf(level)) (NameOf(object) == name ? moved : rest.emplace_back()) = object;
    EXPECT_FALSE(moved.empty()) << name;
    if (toFront)
        rest.insert(rest.begin(), moved);
    else
        rest.push_back(moved);
    return QuilloTest::LevelText(rest);
}

inline Engine::Platform::JoystickState Pad(int button = -1, float y = 0.0f) {
    Engine::Platform::JoystickState state;
    state.connected = true;
    if (button >= 0) state.buttons[button] = true;
    state.axes[Engine::Platform::AxisY] = y;
    return state;
}
inline Engine::Platform::JoystickState PadIdle() { return Pad(); }

inline bool Playing(const std::string& name) { return QuilloTest::SoundPlaying(name); }

inline bool Registered(const std::string& name) { return Engine::gSounds.count(name) > 0; }

inline NaviButton* Button(QuilloTest::Scene& scene, const std::string& name) {
    return scene.Get<NaviButton>(name);
}

// Names of the listed buttons, in list order.
inline std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (GameObject* object : Engine::gNavigableButtons) names.push_back(object ? object->name : "(none)");
    return names;
}

// Names of the enabled buttons that are selected (the quit question's own switch aside).
inline std::vector<std::string> ActiveButtons(QuilloTest::Scene& scene) {
    std::vector<std::string> names;
    for (const auto& object : scene.Engine().objects) {
        if (object->name == "Confirmation") continue;
        NaviButton* button = object->GetComponent<NaviButton>();
        if (button && button->isActive && !button->isDisabled) names.push_back(object->name);
    }
    return names;
}

// Steps until the navigation lock has run out (a move or confirm can then act again).
inline void WaitForLock(QuilloTest::Scene& scene) {
    for (int i = 0; i < 120 && Engine::gNaviInputLock; ++i) scene.Step();
    scene.Step();
}

inline QuilloTest::SceneOptions MenuOptions() {
    QuilloTest::SceneOptions options;
    options.levelId = Engine::LevelIds::Menu;
    return options;
}

}  // namespace MenuTest
