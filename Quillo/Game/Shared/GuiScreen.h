#pragma once
// The GUI screens' side of the one GUI context: start and stop, and frames that are always ended.
// A frame begun here is ended exactly once: drawn by the renderer's overlay hook when one runs,
// ended unseen by the next begin, by EndGuiFrame or by StopGuiScreen otherwise.

namespace Engine {

// Starts the GUI (no settings file of its own).
bool StartGuiScreen();
// Ends a frame left open, then starts a new one; false when the GUI is not started.
bool BeginGuiFrame();
// Ends an open frame without drawing it.
void EndGuiFrame();
// The renderer's overlay hook: draws the open frame, if any.
void DrawGuiFrame();
bool GuiFrameOpen();
// Sets or clears the renderer's overlay hook (nothing without a renderer; clears only its own hook).
void HookGuiToRenderer();
void UnhookGuiFromRenderer();
bool GuiHookedToRenderer();
// Ends an open frame, unhooks and shuts the GUI down.
void StopGuiScreen();
// Shows or hides the mouse cursor.
void ShowGuiCursor(bool show);
// Visible rows for a list of `count` entries in the current window, leaving room for one button
// below it (at least kFewestListRows, at most `count`): a long level list scrolls instead of
// pushing the window's buttons out of reach.
constexpr int kFewestListRows = 4;
int ListRowsThatFit(int count);

}  // namespace Engine
