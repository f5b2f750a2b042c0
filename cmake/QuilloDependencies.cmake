# The libraries the engine builds against, found once for the main build and the fuzz build.
# QUILLO_DEPENDENCIES lists the targets an engine library links.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(GLEW REQUIRED IMPORTED_TARGET glew)
find_package(SFML 2.5 REQUIRED COMPONENTS system window graphics audio)
find_package(OpenGL REQUIRED)
find_package(glm REQUIRED)

set(QUILLO_DEPENDENCIES
  PkgConfig::SDL2 PkgConfig::IMGUI PkgConfig::TINYXML2 PkgConfig::FREETYPE PkgConfig::GLEW
  sfml-system sfml-window sfml-graphics sfml-audio OpenGL::GL glm::glm)
