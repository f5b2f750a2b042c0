#pragma once
// Helpers for the story tests: the shipped level files, pad states, the window's size on the fake
// platform and what the sound manager plays.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Audio/SoundManager.h"
#include "Platform/Platform.h"
#include "Scene.h"
#include "SceneParts.h"

namespace StoryTest {

// A level file of the repository, as text.
inline std::string ShippedLevel(const std::string& name) {
    std::string text = QuilloTest::RepoLevelText(name);
    EXPECT_FALSE(text.empty()) << name;
    return text;
}

// A connected pad with one button down, or the left stick pushed to (x, y).
inline Engine::Platform::JoystickState Pad(int button = -1, float x = 0.0f, float y = 0.0f) {
    Engine::Platform::JoystickState state;
    state.connected = true;
    if (button >= 0) state.buttons[button] = true;
    state.axes[Engine::Platform::AxisX] = x;
    state.axes[Engine::Platform::AxisY] = y;
    return state;
}
inline Engine::Platform::JoystickState PadIdle() { return Pad(); }

// The fake platform's window, as the renderer and the scripts measure it.
inline void SetWindow(int width, int height) {
    auto& fake = static_cast<Engine::Platform::FakeBackend&>(Engine::Platform::CurrentBackend());
    fake.windowCreated = true;
    fake.width = width;
    fake.height = height;
}

using QuilloTest::SoundPlaying;

// The length of a registered sound in milliseconds (0 when the name is not registered): it tells
// which file a name plays.
inline unsigned SoundLengthMs(const std::string& name) {
    auto found = Engine::gSounds.find(name);
    unsigned length = 0;
    if (found != Engine::gSounds.end() && found->second) found->second->GetLength(&length);
    return length;
}

}  // namespace StoryTest
