#pragma once

#include "Core/Level.h"

namespace Engine {

// Builds a field of 302 boxes in code to load the physics and the renderer.
class StressLevel : public Level {
    QUILLO_LEVEL(StressLevel, 3, "LEVEL_STRESS")
public:
    void Load() override;
};

// Reads the older level format from "Lummet.xml".
class Test : public Level {
    QUILLO_LEVEL(Test, 4, "LEVEL_TEST")
public:
    void Load() override;
    void Free() override;
};

// The engine showcase read from the level file "Tavrel".
class Tavrel : public Level {
    QUILLO_LEVEL(Tavrel, 5, "LEVEL_TAVREL")
public:
    void Load() override;
    void Free() override;
};

// The guards' try-out room read from the level file "LEVEL_TESTPLAYER".
class TestPlayer : public Level {
    QUILLO_LEVEL(TestPlayer, 7, "LEVEL_TESTPLAYER")
public:
    void Load() override;
    void Free() override;
};

// The physics playground read from the level file "Level_ZQPlayground".
class ZQ : public Level {
    QUILLO_LEVEL(ZQ, 17, "Level_ZQPlayground")
public:
    void Load() override;
    void Free() override;
};

}  // namespace Engine
