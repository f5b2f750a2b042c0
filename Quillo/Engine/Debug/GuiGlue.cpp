/*
 * Connects Dear ImGui to the engine's window, input and OpenGL. Init creates the context and, once
 * OpenGL exists, the renderer; each frame then runs NewFrame, the GUI code and Render, and
 * Shutdown takes everything down again. The context pointer and the renderer flag are the shared
 * state that decides what each call does.
 */
#include "Debug/GuiGlue.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include <cstdint>
#include <utility>
#include <iostream>

#include "Input/Input.h"
#include "Platform/Platform.h"
#include "Platform/VirtualKeys.h"

namespace Engine {

namespace {

// Null means not started; the other functions test this.
ImGuiContext* gGuiContext = nullptr;
// Kept apart from the context because the GUI can start headless and gain its renderer in a later
// Init call.
bool gGuiRenderer = false;

// GUI keys and the virtual keys they are read from.
const std::pair<ImGuiKey_, int> kMappedKeys[] = {
    {ImGuiKey_Tab, Vk::Tab},       {ImGuiKey_LeftArrow, Vk::Left}, {ImGuiKey_RightArrow, Vk::Right},
    {ImGuiKey_UpArrow, Vk::Up},    {ImGuiKey_DownArrow, Vk::Down}, {ImGuiKey_PageUp, Vk::Prior},
    {ImGuiKey_PageDown, Vk::Next}, {ImGuiKey_Home, Vk::Home},      {ImGuiKey_End, Vk::End},
    {ImGuiKey_Delete, Vk::Delete}, {ImGuiKey_Backspace, Vk::Back}, {ImGuiKey_Enter, Vk::Return},
    {ImGuiKey_Escape, Vk::Escape},
};
// Passed by their virtual-key codes besides the mapped keys, so that screens can ask for them.
const int kFunctionKeys[] = {Vk::F1, Vk::F2, Vk::F3, Vk::F5};

}  // namespace

bool ImGuiPlatformStarted() { return gGuiContext != nullptr; }

bool ImGuiPlatformInit() {
    if (!gGuiContext) {
        IMGUI_CHECKVERSION();
        gGuiContext = ImGui::CreateContext();
    }
    ImGui::SetCurrentContext(gGuiContext);
    ImGuiIO& io = ImGui::GetIO();
    // KeyMap holds indices into KeysDown. The virtual-key code serves as that index, so NewFrame
    // must write each key at the same code.
    for (const auto& key : kMappedKeys) io.KeyMap[key.first] = key.second;

    ImGui::GetStyle().Colors[ImGuiCol_WindowBg] = ImVec4(0.0f, 0.0f, 0.0f, 1.0f);

    if (!gGuiRenderer && Platform::HasGlContext()) {
        if (ImGui_ImplOpenGL3_Init("#version 330 core") && ImGui_ImplOpenGL3_CreateDeviceObjects()) {
            gGuiRenderer = true;
        } else {
            std::cout << "ERROR::IMGUI::RENDERER could not create its OpenGL objects\n";
            // The flag stays false, so the next Init tries again.
            ImGui_ImplOpenGL3_Shutdown();
        }
    }
    if (!gGuiRenderer && !io.Fonts->IsBuilt()) {
        // Headless: the font atlas is built on the CPU only, so frames can run.
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    return true;
}

bool ImGuiPlatformNewFrame() {
    if (!gGuiContext) {
        std::cout << "ERROR::IMGUI::NEWFRAME before ImGuiPlatformInit\n";
        return false;
    }
    ImGui::SetCurrentContext(gGuiContext);
    ImGuiIO& io = ImGui::GetIO();

    uint8_t keys[256] = {};
    bool readable = Platform::GetKeyboardState(keys);
    // The high bit marks a key as held. When the keyboard cannot be read, each key and button
    // counts as released, so none sticks.
    auto down = [&](int vk) { return readable && (keys[vk] & 0x80) != 0; };
    for (const auto& key : kMappedKeys) io.KeysDown[key.second] = down(key.second);
    for (int vk : kFunctionKeys) io.KeysDown[vk] = down(vk);
    io.MouseDown[0] = down(Vk::LButton);
    io.MouseDown[1] = down(Vk::RButton);
    io.MouseDown[2] = down(Vk::MButton);

    int width = 0, height = 0;
    Platform::GetWindowSize(width, height);
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(width >= 1 ? 1.0f : 0.0f, height >= 1 ? 1.0f : 0.0f);

    // ImGui sets this when it wants to move the cursor itself; otherwise the cursor position flows
    // the other way, from the platform to ImGui.
    if (io.WantSetMousePos) {
        int x = static_cast<int>(io.MousePos.x);
        int y = static_cast<int>(io.MousePos.y);
        Platform::SetCursorPos(x, y);
        std::cout << "X:" << x << " Y:" << y << std::endl;
    } else {
        int x = 0, y = 0;
        Platform::GetCursorPos(x, y);
        io.MousePos = ImVec2(static_cast<float>(x), static_cast<float>(y));
    }

    int typed = TypedCharacter();
    // Zero means that nothing was typed.
    if (typed != 0) io.AddInputCharacter(static_cast<unsigned int>(typed));

    // The renderer's own frame start comes before ImGui::NewFrame.
    if (gGuiRenderer) ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    return true;
}

void ImGuiPlatformRender() {
    if (!gGuiContext) return;
    ImGui::SetCurrentContext(gGuiContext);
    // Also called when headless, because it closes the frame that NewFrame opened.
    ImGui::Render();
    if (gGuiRenderer) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void ImGuiPlatformShutdown() {
    if (!gGuiContext) return;
    ImGui::SetCurrentContext(gGuiContext);
    if (gGuiRenderer) {
        // The renderer goes first, while the ImGui context it works with still exists.
        ImGui_ImplOpenGL3_Shutdown();
        gGuiRenderer = false;
    }
    ImGui::DestroyContext(gGuiContext);
    // Makes ImGuiPlatformStarted report false and the next Init build a new context.
    gGuiContext = nullptr;
}

}  // namespace Engine
