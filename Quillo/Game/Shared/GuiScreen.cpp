/*
 * Wraps the ImGui context in a frame cycle that copes with a frame begun but never drawn. A begin
 * first closes whatever is still open, and the renderer's overlay callback draws the open frame.
 * Both ask ImGui's own frame flag, so there is no second flag to keep in step.
 */
#include "Game/Shared/GuiScreen.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "Core/CoreEngine.h"
#include "Debug/GuiGlue.h"
#include "Graphics/Graphic.h"
#include "Platform/Platform.h"

namespace Engine {

namespace {

Graphic* Renderer() { return gCoreEngine ? gCoreEngine->GetSystem<Graphic>() : nullptr; }

}  // namespace

bool StartGuiScreen() {
    if (!ImGuiPlatformInit()) return false;
    // With no file name ImGui neither loads nor saves window layout.
    ImGui::GetIO().IniFilename = nullptr;
    return true;
}

bool GuiFrameOpen() {
    ImGuiContext* context = ImGui::GetCurrentContext();
    return ImGuiPlatformStarted() && context && context->WithinFrameScope;
}

bool BeginGuiFrame() {
    if (!ImGuiPlatformStarted()) return ImGuiPlatformNewFrame();  // reports the missing start
    EndGuiFrame();
    return ImGuiPlatformNewFrame();
}

void EndGuiFrame() {
    if (GuiFrameOpen()) ImGui::EndFrame();
}

void DrawGuiFrame() {
    if (GuiFrameOpen()) ImGuiPlatformRender();
}

void HookGuiToRenderer() {
    if (Graphic* graphic = Renderer()) graphic->overlayCallback = DrawGuiFrame;
}

void UnhookGuiFromRenderer() {
    Graphic* graphic = Renderer();
    if (graphic && graphic->overlayCallback == DrawGuiFrame) graphic->overlayCallback = nullptr;
}

bool GuiHookedToRenderer() {
    Graphic* graphic = Renderer();
    return graphic && graphic->overlayCallback == DrawGuiFrame;
}

void StopGuiScreen() {
    EndGuiFrame();
    UnhookGuiFromRenderer();
    ImGuiPlatformShutdown();
}

void ShowGuiCursor(bool show) { Platform::ShowCursor(show); }

int ListRowsThatFit(int count) {
    const float row = ImGui::GetTextLineHeightWithSpacing();
    // Height left after one button row and the frame padding: 200 left, a 25 button row and
    // padding 3 leave 169, and rows of 17 then give 9.
    const float room = ImGui::GetContentRegionAvail().y - ImGui::GetFrameHeightWithSpacing() -
                       2.0f * ImGui::GetStyle().FramePadding.y;
    int rows = row > 0.0f ? static_cast<int>(room / row) : count;
    // The cap by count comes after this minimum, so 2 entries get 2 rows, not 4.
    if (rows < kFewestListRows) rows = kFewestListRows;
    return rows < count ? rows : count;
}

}  // namespace Engine
