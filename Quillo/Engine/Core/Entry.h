#pragma once

namespace Engine {

class CoreEngine;

// Boot, run and shut the engine down; the process exit code (0 or 1).
int RunEngine(CoreEngine& engine);

}  // namespace Engine
