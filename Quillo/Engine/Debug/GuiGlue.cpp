#include "Debug/GuiGlue.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include <cstdint>
#include <iostream>

#include "Input/Input.h"
#include "Platform/Platform.h"
#include "Platform/VirtualKeys.h"

namespace Engine {

namespace {

ImGuiContext* gGuiContext = nullptr;
bool gGuiRenderer = false;

const int kPassedKeys[] = {Vk::Tab,  Vk::Left,   Vk::Right, Vk::Up,     Vk::Down, Vk::Prior,
                           Vk::Next, Vk::Home,   Vk::End,   Vk::Delete, Vk::Back, Vk::Return,
                           Vk::Escape, Vk::F1,   Vk::F2,    Vk::F3,     Vk::F5};

}  // namespace

bool ImGuiPlatformStarted() { return gGuiContext != nullptr; }

bool ImGuiPlatformInit() {
    if (!gGuiContext) {
        IMGUI_CHECKVERSION();
        gGuiContext = ImGui::CreateContext();
    }
    ImGui::SetCurrentContext(gGuiContext);
    ImGuiIO& io = ImGui::GetIO();
    io.KeyMap[ImGuiKey_Tab] = Vk::Tab;
    io.KeyMap[ImGuiKey_LeftArrow] = Vk::Left;
    io.KeyMap[ImGuiKey_RightArrow] = Vk::Right;
    io.KeyMap[ImGuiKey_UpArrow] = Vk::Up;
    io.KeyMap[ImGuiKey_DownArrow] = Vk::Down;
    io.KeyMap[ImGuiKey_PageUp] = Vk::Prior;
    io.KeyMap[ImGuiKey_PageDown] = Vk::Next;
    io.KeyMap[ImGuiKey_Home] = Vk::Home;
    io.KeyMap[ImGuiKey_End] = Vk::End;
    io.KeyMap[ImGuiKey_Delete] = Vk::Delete;
    io.KeyMap[ImGuiKey_Backspace] = Vk::Back;
    io.KeyMap[ImGuiKey_Enter] = Vk::Return;
    io.KeyMap[ImGuiKey_Escape] = Vk::Escape;

    ImGui::GetStyle().Colors[ImGuiCol_WindowBg] = ImVec4(0.0f, 0.0f, 0.0f, 1.0f);

    if (!gGuiRenderer && Platform::HasGlContext()) {
        if (ImGui_ImplOpenGL3_Init("#version 330 core") && ImGui_ImplOpenGL3_CreateDeviceObjects()) {
            gGuiRenderer = true;
        } else {
            std::cout << "ERROR::IMGUI::RENDERER could not create its OpenGL objects\n";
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
    for (int vk : kPassedKeys) io.KeysDown[vk] = readable && (keys[vk] & 0x80) != 0;
    io.MouseDown[0] = readable && (keys[Vk::LButton] & 0x80) != 0;
    io.MouseDown[1] = readable && (keys[Vk::RButton] & 0x80) != 0;
    io.MouseDown[2] = readable && (keys[Vk::MButton] & 0x80) != 0;

    int width = 0, height = 0;
    Platform::GetWindowSize(width, height);
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(width >= 1 ? 1.0f : 0.0f, height >= 1 ? 1.0f : 0.0f);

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
    if (typed != 0) io.AddInputCharacter(static_cast<unsigned int>(typed));

    if (gGuiRenderer) ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    return true;
}

void ImGuiPlatformRender() {
    if (!gGuiContext) return;
    ImGui::SetCurrentContext(gGuiContext);
    ImGui::Render();
    if (gGuiRenderer) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void ImGuiPlatformShutdown() {
    if (!gGuiContext) return;
    ImGui::SetCurrentContext(gGuiContext);
    if (gGuiRenderer) {
        ImGui_ImplOpenGL3_Shutdown();
        gGuiRenderer = false;
    }
    ImGui::DestroyContext(gGuiContext);
    gGuiContext = nullptr;
}

}  // namespace Engine
