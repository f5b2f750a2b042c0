#pragma once

#include "Core/Level.h"

namespace Engine {

// Ids of the level classes, for code that names a level before its class is at hand.
namespace LevelIds {
constexpr LevelId Stress = 3, Test = 4, Tavrel = 5, Vesk = 6, TestPlayer = 7, Editor = 9, Menu = 10,
                  Credit = 12, Developer = 13, One = 14, EditorTest = 15, Selection = 16, ZQPlayground = 17,
                  Two = 18, Settings = 19, Cutscene1 = 20, Cutscene2 = 21, Cutscene7 = 22, GameOver = 23,
                  CutsceneGood = 24, CutsceneBetter = 25, Three = 26, Four = 27, Logo = 28;
}  // namespace LevelIds

}  // namespace Engine
