#pragma once
// Drives the GUI screens headless through the glue: the fake platform's cursor, mouse button and
// keys reach ImGui at each new frame; widgets are found by hovering over their window.

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Platform/Platform.h"
#include "Platform/VirtualKeys.h"

namespace DevTest {

class GuiDriver {
public:
    GuiDriver(Engine::Platform::FakeBackend& platform, std::function<void()> frame)
        : platform(platform), frame(std::move(frame)) {}

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) frame();
    }

    // The screen point over the widget `label` of `window`; (-1, -1) when no point hovers it.
    ImVec2 Locate(const std::string& window, const std::string& label) {
        ImGuiWindow* found = ImGui::FindWindowByName(window.c_str());
        if (!found) return ImVec2(-1.0f, -1.0f);
        const ImGuiID id = found->GetID(label.c_str());
        // A widget below the window's visible part is scrolled into view, a step at a time.
        for (float scroll = found->Scroll.y;; scroll += found->Size.y / 2.0f) {
            const ImVec2 pos = found->Pos, size = found->Size;
            for (float x : {pos.x + 14.0f, pos.x + 30.0f}) {
                for (float y = pos.y + 1.0f; y < pos.y + size.y; y += 3.0f) {
                    MoveTo(x, y);
                    if (ImGui::GetCurrentContext()->HoveredId == id) return ImVec2(x, y);
                }
            }
            if (found->Scroll.y >= found->ScrollMax.y) break;
            ImGui::SetScrollY(found, scroll + found->Size.y / 2.0f);
            Frame();
        }
        return ImVec2(-1.0f, -1.0f);
    }

    void MoveTo(float x, float y) {
        platform.cursorX = static_cast<int>(x);
        platform.cursorY = static_cast<int>(y);
        Frame();
    }

    // Mouse down over the point for a frame, then up for a frame.
    void ClickAt(float x, float y) {
        MoveTo(x, y);
        platform.SetKey(Engine::Vk::LButton, true);
        Frame();
        platform.SetKey(Engine::Vk::LButton, false);
        Frame();
    }

    bool Click(const std::string& window, const std::string& label) {
        const ImVec2 at = Locate(window, label);
        if (at.x < 0.0f) {
            ADD_FAILURE() << "no widget " << label << " in " << window;
            return false;
        }
        ClickAt(at.x, at.y);
        return true;
    }

    // Holds the left button over the point and moves it by dx in steps, then lets go.
    void Drag(float x, float y, float dx, int steps) {
        MoveTo(x, y);
        platform.SetKey(Engine::Vk::LButton, true);
        Frame();
        for (int i = 1; i <= steps; ++i) MoveTo(x + dx * i / steps, y);
        platform.SetKey(Engine::Vk::LButton, false);
        Frame();
    }

    // One key down for a frame, then up for a frame (typed characters arrive this way).
    void Tap(int vk) {
        platform.SetKey(vk, true);
        Frame();
        platform.SetKey(vk, false);
        Frame();
    }

    void Type(const std::string& keys) {
        for (char c : keys) Tap(c == '.' ? Engine::Vk::OemPeriod : c);
    }

private:
    Engine::Platform::FakeBackend& platform;
    std::function<void()> frame;
};

}  // namespace DevTest

namespace DevTest {

// The point over row `row` of the first list box in `window` (its items are one text line apart).
inline ImVec2 ListRow(const std::string& window, int row) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    for (ImGuiWindow* child : g.Windows) {
        if (!child->ParentWindow || child->ParentWindow->Name != window || !(child->Flags & ImGuiWindowFlags_ChildWindow))
            continue;
        const float step = g.FontSize + g.Style.ItemSpacing.y;
        float y = child->DC.CursorStartPos.y + row * step + g.FontSize / 2.0f;
        // A row below the list's visible rows: the list scrolls by the next frame.
        const float belowList = y + g.FontSize - child->InnerRect.Max.y;
        if (belowList > 0.0f) {
            const float scroll = std::min(belowList, child->ScrollMax.y - child->Scroll.y);
            ImGui::SetScrollY(child, child->Scroll.y + scroll);
            y -= scroll;
        }
        // A row below the window's visible part: the window scrolls by the next frame.
        ImGuiWindow* parent = child->ParentWindow;
        const float below = y + g.FontSize - parent->InnerRect.Max.y;
        if (below > 0.0f) {
            const float scroll = std::min(below, parent->ScrollMax.y - parent->Scroll.y);
            ImGui::SetScrollY(parent, parent->Scroll.y + scroll);
            y -= scroll;
        }
        return ImVec2(child->Pos.x + 20.0f, y);
    }
    return ImVec2(-1.0f, -1.0f);
}

}  // namespace DevTest
