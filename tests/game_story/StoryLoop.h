#pragma once
// The story tests' name for the headless level loop.
#include "GameLoop.h"

namespace StoryTest {
using namespace Engine;
using StoryLoop = QuilloTest::GameLoop;
}  // namespace StoryTest
