#pragma once
// Routes that win the four game levels from their start, played by LevelBot through the players'
// keys, as a pair who knows the level would play it. Each adds its steps to the bot; the level's
// loading page and opening seconds are the caller's (see LevelRun).
// withSecrets: the route also finds the level's optional evidence and hands it in.

#include <functional>
#include <string>

#include "LevelBot.h"

namespace QuilloTest {

// A component of the running level's object of that name, or none: for the routes' waits.
template <class T>
T* PartOf(Engine::CoreEngine& engine, const std::string& objectName) {
    Engine::GameObject* object = engine.FindObject(objectName);
    return object ? object->template GetComponent<T>() : nullptr;
}

void RouteLevelOne(LevelBot& bot, bool withSecrets);
void RouteLevelTwo(LevelBot& bot, bool withSecrets);
void RouteLevelThree(LevelBot& bot, bool withSecrets);
void RouteLevelFour(LevelBot& bot);
// The route of a game level by its id (level four has no secrets); none for other levels.
std::function<void(LevelBot&)> RouteFor(Engine::LevelId level, bool withSecrets);

// Waits out the level's opening seconds (the players stand frozen while the countdown shows).
void WaitForTheOpening(LevelBot& bot);

}  // namespace QuilloTest
