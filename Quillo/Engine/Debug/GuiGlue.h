#pragma once

namespace Engine {

// The engine's platform side of Dear ImGui: game window, keyboard state and mouse.
// The GUI context has one owner, this glue: made by the first ImGuiPlatformInit,
// destroyed by ImGuiPlatformShutdown, so a later GUI screen starts afresh.

// Creates the context if needed, maps the keys, sets the style and, when an OpenGL context
// exists, the OpenGL 3 renderer's device objects. Without OpenGL the GUI runs headless.
bool ImGuiPlatformInit();
// Hands keys, mouse, display size and one typed character to ImGui and starts its frame.
// False (with an error line) when the glue was not started.
bool ImGuiPlatformNewFrame();
// Ends the frame and draws it with the OpenGL 3 renderer (only builds it when headless).
void ImGuiPlatformRender();
// Shuts the renderer side down and destroys the context; safe to call when not started.
void ImGuiPlatformShutdown();
bool ImGuiPlatformStarted();

}  // namespace Engine
