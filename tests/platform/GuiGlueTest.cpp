/*
 * Runs the ImGui platform glue against the fake platform backend, so input and window size are
 * plain values a test can set. The fixture opens a 1281x721 fake window with the GUI stopped; a
 * test then starts the GUI, changes the fake, runs a frame and reads what arrived in ImGuiIO. Init
 * has to come before a frame, and a started frame has to be closed by EndFrame or by the render
 * call before the next one starts.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include <cstring>
#include <string>

#include "Debug/GuiGlue.h"
#include "Input/Input.h"
#include "Platform/Platform.h"
#include "Platform/VirtualKeys.h"
#include "TestSupport.h"

using namespace Engine;

namespace {

class GuiGlue : public ::testing::Test {
protected:
    Platform::FakeBackend* fake = nullptr;
    void SetUp() override {
        fake = &Platform::UseFakeBackend();
        ASSERT_TRUE(fake->CreateGameWindow("gui", 1281, 721));
        // This array is global and outlives a test, so a key left marked as down by an earlier
        // test would hide a fresh press here.
        std::memset(gTypingPrevious, 0, 256);
        // The ImGui context is global as well, so one left running would make the next init keep
        // old state.
        ImGuiPlatformShutdown();
    }
    void TearDown() override {
        ImGuiPlatformShutdown();
        Platform::UseFakeBackend();
    }
    // Closes the frame without drawing. A failed ASSERT leaves only this helper, and the calling
    // test carries on.
    void Frame() {
        ASSERT_TRUE(ImGuiPlatformNewFrame());
        ImGui::EndFrame();
    }
};

}  // namespace

TEST_F(GuiGlue, InitMapsKeysAndMakesTheBackgroundOpaque) {
    ASSERT_TRUE(ImGuiPlatformInit());
    ASSERT_NE(ImGui::GetCurrentContext(), nullptr);
    ImGuiIO& io = ImGui::GetIO();
    EXPECT_EQ(io.KeyMap[ImGuiKey_Tab], 9);
    EXPECT_EQ(io.KeyMap[ImGuiKey_LeftArrow], 37);
    EXPECT_EQ(io.KeyMap[ImGuiKey_Enter], 13);
    EXPECT_EQ(io.KeyMap[ImGuiKey_Escape], 27);
    EXPECT_EQ(io.KeyMap[ImGuiKey_Backspace], 8);
    EXPECT_EQ(io.KeyMap[ImGuiKey_A], -1);  // copy-and-paste letters stay unmapped
    // ImGui's default dark style has a slightly translucent window background, so an alpha of
    // exactly 1 shows that init changed it.
    ImVec4 bg = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
    EXPECT_EQ(bg.x, 0.0f);
    EXPECT_EQ(bg.w, 1.0f);
}

TEST_F(GuiGlue, NewFrameHandsOverKeysMouseAndSize) {
    ASSERT_TRUE(ImGuiPlatformInit());
    fake->SetKey(Vk::F5, true);
    fake->SetKey(Vk::Tab, true);
    fake->SetKey(Vk::LControl, true);
    fake->SetKey('C', true);
    fake->SetKey(Vk::RButton, true);
    fake->cursorX = 100;
    fake->cursorY = 50;
    ASSERT_TRUE(ImGuiPlatformNewFrame());
    ImGuiIO& io = ImGui::GetIO();
    // KeysDown is indexed by virtual-key code: 116 is F5, 9 is Tab and 13 is Enter.
    EXPECT_TRUE(io.KeysDown[116]);
    EXPECT_TRUE(io.KeysDown[9]);
    EXPECT_FALSE(io.KeysDown[13]);
    EXPECT_FALSE(io.KeysDown['C']);  // letters are not passed
    EXPECT_FALSE(io.KeyCtrl);        // nor modifiers
    EXPECT_FALSE(io.MouseDown[0]);
    EXPECT_TRUE(io.MouseDown[1]);
    EXPECT_FALSE(io.MouseDown[2]);
    EXPECT_FLOAT_EQ(io.DisplaySize.x, 1281.0f);
    EXPECT_FLOAT_EQ(io.DisplaySize.y, 721.0f);
    EXPECT_FLOAT_EQ(io.DisplayFramebufferScale.x, 1.0f);
    EXPECT_FLOAT_EQ(io.MousePos.x, 100.0f);
    EXPECT_FLOAT_EQ(io.MousePos.y, 50.0f);
    ImGui::EndFrame();

    fake->SetKey(Vk::F5, false);
    // Tab and the right button are still held on the fake, so their false values below show that
    // an unreadable keyboard counts as all keys up instead of repeating the last state.
    fake->keyboardReadable = false;
    Frame();
    EXPECT_FALSE(io.KeysDown[116]);
    EXPECT_FALSE(io.KeysDown[9]);
    EXPECT_FALSE(io.MouseDown[1]);
}

TEST_F(GuiGlue, TypedCharactersReachATextField) {
    ASSERT_TRUE(ImGuiPlatformInit());
    char buffer[16] = "";
    auto frame = [&]() {
        ASSERT_TRUE(ImGuiPlatformNewFrame());
        ImGui::Begin("Controls");
        if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
        ImGui::InputText("keyboardUp", buffer, sizeof buffer);
        ImGui::End();
        ImGuiPlatformRender();
    };
    // A focus request takes effect in a later frame than the one that makes it, so a few frames
    // pass before typing starts.
    for (int i = 0; i < 3; ++i) frame();
    for (int key : {'H', 'I', '.'}) {
        // The character '.' is 46, which as a virtual key means Delete, so the period needs its
        // own code. The letters' codes equal their capitals.
        int vk = key == '.' ? Vk::OemPeriod : key;
        fake->SetKey(vk, true);
        frame();
        fake->SetKey(vk, false);
        frame();
    }
    EXPECT_STREQ(buffer, "hi.");
}

TEST_F(GuiGlue, MouseMoveRequestGoesToTheCursor) {
    ASSERT_TRUE(ImGuiPlatformInit());
    Frame();
    ImGuiIO& io = ImGui::GetIO();
    io.WantSetMousePos = true;
    io.MousePos = ImVec2(10.0f, 20.0f);
    // Capturing starts after the first frame, so the text holds just the output of the frame that
    // moves the cursor.
    QuilloTest::CaptureStdout out;
    ASSERT_TRUE(ImGuiPlatformNewFrame());
    ImGui::EndFrame();
    EXPECT_EQ(fake->setCursorCalls, 1);
    EXPECT_EQ(fake->cursorX, 10);
    EXPECT_EQ(fake->cursorY, 20);
    EXPECT_EQ(out.Text(), "X:10 Y:20\n");
}

TEST_F(GuiGlue, ZeroSizedWindowGivesZeroScale) {
    // Only the width becomes 0. The x scale must then be 0 instead of a division by zero, while
    // the untouched height still gives 1.
    fake->width = 0;
    ASSERT_TRUE(ImGuiPlatformInit());
    Frame();
    EXPECT_EQ(ImGui::GetIO().DisplayFramebufferScale.x, 0.0f);
    EXPECT_EQ(ImGui::GetIO().DisplayFramebufferScale.y, 1.0f);
}

TEST_F(GuiGlue, ContextLivesFromInitToShutdownAndStartsAgain) {
    EXPECT_FALSE(ImGuiPlatformStarted());
    ASSERT_TRUE(ImGuiPlatformInit());
    ImGuiContext* first = ImGui::GetCurrentContext();
    ASSERT_TRUE(ImGuiPlatformInit());  // a second start keeps the one context
    EXPECT_EQ(ImGui::GetCurrentContext(), first);
    Frame();
    ImGuiPlatformShutdown();
    EXPECT_FALSE(ImGuiPlatformStarted());
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
    ImGuiPlatformShutdown();  // twice is harmless

    // A second GUI screen in the same run.
    ASSERT_TRUE(ImGuiPlatformInit());
    Frame();
    ImGuiPlatformShutdown();
}

TEST_F(GuiGlue, NewFrameBeforeInitIsAnErrorNotACrash) {
    QuilloTest::CaptureStdout out;
    EXPECT_FALSE(ImGuiPlatformNewFrame());
    EXPECT_NE(out.Text().find("ERROR::"), std::string::npos);
    ImGuiPlatformRender();  // nothing to render
}
