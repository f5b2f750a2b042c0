#include <gtest/gtest.h>

#include <GL/glew.h>

#include "Platform/Platform.h"

using namespace Engine;

TEST(RealWindow, OpensOffscreenWithGl33Context) {
    ASSERT_TRUE(Platform::CreateGameWindow("Quillo test", 320, 200));
    ASSERT_TRUE(Platform::HasWindow());
    ASSERT_TRUE(Platform::CreateGlContext());
    glewExperimental = GL_TRUE;
    GLenum err = glewInit();
    EXPECT_TRUE(err == GLEW_OK || err == 4) << err;  // 4: no GLX display under offscreen
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    EXPECT_GE(major * 10 + minor, 33);
    int w = 0, h = 0;
    Platform::GetWindowSize(w, h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 200);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Platform::SwapBuffers();
}
