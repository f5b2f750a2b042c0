// Runs one level (default LEVEL_TEST) with the real systems for many frames (default 3000) and times
// every frame, the renderer, the buffer swap and each draw call, and counts what is made or uploaded
// per frame (textures, buffers, buffer bytes), so that a frame that stalls or a cost that grows shows
// in a table of 250-frame windows. Arguments: [level name] [frames]. Run from the build directory
// (it reads ../Data/), under Xvfb or SDL's offscreen driver.
#include <GL/glew.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Core/CoreEngine.h"
#include "Debug/Timing.h"
#include "LevelBench.h"
#include "Time/FrameClock.h"

using namespace Engine;

namespace {

using Bench::gSwapTicks;
using Bench::ResidentKb;

// All fields but longestDraw are running totals, which the recorder turns into per-frame figures
// by subtracting its copy from the frame before. A maximum cannot be subtracted that way, so
// longestDraw is set back to 0 each frame instead.
struct Counts {
    int64_t drawTicks = 0, longestDraw = 0;
    long draws = 0, textureUploads = 0, texturesMade = 0, buffersMade = 0, bufferUploads = 0;
    long long bufferBytes = 0;
};
Counts gCounts;

// RTLD_NEXT looks for the symbol after this program in the search order, so a wrapper gets the
// library's function and not itself. The result is null when no library has the name.
template <typename F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Each is filled in by main before the matching counted function is installed, which is why those
// functions call through it without a check.
PFNGLBUFFERDATAPROC gRealBufferData = nullptr;
PFNGLBUFFERSUBDATAPROC gRealBufferSubData = nullptr;
PFNGLGENBUFFERSPROC gRealGenBuffers = nullptr;

// The size is counted even when data is null and the call only reserves storage.
void GLAPIENTRY CountedBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    ++gCounts.bufferUploads;
    gCounts.bufferBytes += size;
    gRealBufferData(target, size, data, usage);
}
void GLAPIENTRY CountedBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data) {
    ++gCounts.bufferUploads;
    gCounts.bufferBytes += size;
    gRealBufferSubData(target, offset, size, data);
}
// One call can make several buffers, so the count grows by n and not by one.
void GLAPIENTRY CountedGenBuffers(GLsizei n, GLuint* buffers) {
    gCounts.buffersMade += n;
    gRealGenBuffers(n, buffers);
}

}  // namespace

// The program's own definitions win over the libraries' for the engine's calls; each times or
// counts the call and passes it on (the swap is LevelBench.h's).
extern "C" {
// The static lookup runs once, on the first call, and before the clock starts, so it never counts
// as draw time. What is timed is the call itself; work the driver puts off until later shows up
// elsewhere, for example in the swap.
void GLAPIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static auto real = Real<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    const int64_t start = GetTicks();
    real(mode, count, type, indices);
    const int64_t spent = GetTicks() - start;
    ++gCounts.draws;
    gCounts.drawTicks += spent;
    gCounts.longestDraw = std::max(gCounts.longestDraw, spent);
}
// Counts calls and not textures: four mip levels uploaded one by one add 4.
void GLAPIENTRY glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                             GLint border, GLenum format, GLenum type, const void* pixels) {
    static auto real =
        Real<void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    ++gCounts.textureUploads;
    real(target, level, internalFormat, width, height, border, format, type, pixels);
}
void GLAPIENTRY glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                                GLenum format, GLenum type, const void* pixels) {
    static auto real =
        Real<void (*)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)>("glTexSubImage2D");
    ++gCounts.textureUploads;
    real(target, level, x, y, width, height, format, type, pixels);
}
void GLAPIENTRY glGenTextures(GLsizei n, GLuint* textures) {
    static auto real = Real<void (*)(GLsizei, GLuint*)>("glGenTextures");
    gCounts.texturesMade += n;
    real(n, textures);
}
}

namespace {

// Measures a frame as the time from one Update to the next, so it covers whatever the engine does
// in between, the other systems and the swap included. Sums collect in the window fields until a
// row is printed.
class FrameRecorder : public System {
    QUILLO_SYSTEM(FrameRecorder, 9, "FRAMES")
public:
    explicit FrameRecorder(CoreEngine* e = nullptr) : System(e) {}

    int frames = 3000;
    int frame = 0;
    int64_t lastTicks = 0, lastSwapTicks = 0;
    Counts last;
    // One window of 250 frames.
    double frameSum = 0, frameMax = 0, graphicSum = 0, swapSum = 0, drawSum = 0, longestDraw = 0;
    long draws = 0, textureUploads = 0, texturesMade = 0, buffersMade = 0, bufferUploads = 0;
    long long bufferBytes = 0;
    int windowFrames = 0;
    // Frame number and milliseconds of each slow frame, kept for the whole run; the window reset
    // leaves it alone.
    std::vector<std::pair<int, double>> slowFrames;

    bool Update() override {
        const int64_t now = GetTicks();
        // lastTicks is still 0 only on the first Update, so the header is printed once.
        if (!lastTicks) {
            std::printf("%6s %9s %9s %9s %9s %9s %10s %7s %8s %8s %8s %11s %8s %8s\n", "frames", "ms mean", "ms max",
                        "graphic", "swap", "draws ms", "draw max", "draws", "tex up", "tex new", "buf new",
                        "buf uploads", "buf kB", "rss kB");
        }
        // The first Update has nothing to compare with and only sets the baseline, which also
        // drops whatever was counted during boot. A run of 3000 frames therefore measures 2999:
        // eleven windows of 250, the first closing at frame 251, and a last one of 249.
        if (lastTicks && frame > 0) {
            // Ticks are divided by 10,000 to get milliseconds, here and for the swap and the
            // draws.
            const double ms = (now - lastTicks) / 10000.0;
            frameSum += ms;
            frameMax = std::max(frameMax, ms);
            if (ms > 100.0) slowFrames.emplace_back(frame, ms);
            graphicSum += SystemTime("Graphic");
            swapSum += (gSwapTicks - lastSwapTicks) / 10000.0;
            drawSum += (gCounts.drawTicks - last.drawTicks) / 10000.0;
            longestDraw = std::max(longestDraw, gCounts.longestDraw / 10000.0);
            draws += gCounts.draws - last.draws;
            textureUploads += gCounts.textureUploads - last.textureUploads;
            texturesMade += gCounts.texturesMade - last.texturesMade;
            buffersMade += gCounts.buffersMade - last.buffersMade;
            bufferUploads += gCounts.bufferUploads - last.bufferUploads;
            bufferBytes += gCounts.bufferBytes - last.bufferBytes;
            ++windowFrames;
        }
        // Must come after the window has read the value, or the longest draw of the frame would be
        // lost.
        gCounts.longestDraw = 0;
        last = gCounts;
        lastSwapTicks = gSwapTicks;
        lastTicks = now;
        ++frame;
        // The second condition prints the shorter window left at the end of the run. When both
        // hold at once, as with 251 frames, there is still just one row.
        if (windowFrames == 250 || frame == frames) {
            // Keeps the divisions below valid if frames were set to 1, where no frame is measured.
            const double n = std::max(1, windowFrames);
            std::printf("%6d %9.3f %9.3f %9.3f %9.3f %9.3f %10.3f %7.1f %8.2f %8.2f %8.2f %11.1f %8.1f %8ld\n", frame,
                        frameSum / n, frameMax, graphicSum / n, swapSum / n, drawSum / n, longestDraw, draws / n,
                        textureUploads / n, texturesMade / n, buffersMade / n, bufferUploads / n,
                        bufferBytes / n / 1024.0, ResidentKb());
            std::fflush(stdout);
            frameSum = frameMax = graphicSum = swapSum = drawSum = longestDraw = 0;
            draws = textureUploads = texturesMade = buffersMade = bufferUploads = 0;
            bufferBytes = 0;
            windowFrames = 0;
        }
        // The count covers every slow frame, but at most the first 20 are listed. The run ends by
        // asking for the quit level, not by stopping the loop here.
        if (frame == frames) {
            std::printf("frames over 100 ms: %zu", slowFrames.size());
            for (size_t i = 0; i < slowFrames.size() && i < 20; ++i)
                std::printf("%s%d (%.0f ms)", i ? ", " : " ", slowFrames[i].first, slowFrames[i].second);
            std::printf("\nobjects %zu\n", engine->objects.size());
            engine->nextLevelId = kLevelQuit;
        }
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::string levelName = argc > 1 ? argv[1] : "LEVEL_TEST";
    // Text that is not a number reads as 0 and is raised to 2, the fewest frames that give one
    // measured interval.
    const int frames = argc > 2 ? std::max(2, std::atoi(argv[2])) : 3000;
    auto engine = Bench::BootAtLevel(levelName);
    if (!engine) return 1;
    // GLEW's entry points are pointers, filled in by the boot.
    if (__glewBufferData) {
        // The real pointer has to be saved before it is replaced, or the counting function would
        // have nothing to pass the call on to. Buffers made while booting are not counted, since
        // the pointers change only now.
        gRealBufferData = __glewBufferData;
        __glewBufferData = CountedBufferData;
    }
    if (__glewBufferSubData) {
        gRealBufferSubData = __glewBufferSubData;
        __glewBufferSubData = CountedBufferSubData;
    }
    if (__glewGenBuffers) {
        gRealGenBuffers = __glewGenBuffers;
        __glewGenBuffers = CountedGenBuffers;
    }
    auto recorder = std::make_shared<FrameRecorder>(engine.get());
    recorder->frames = frames;
    engine->systems.push_back(recorder);
    std::printf("%s, %d frames, video driver %s, LP_NUM_THREADS %s\n", levelName.c_str(), frames,
                std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "(default)",
                std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "(default)");
    const bool ok = engine->Run();
    engine->Shutdown();
    return ok ? 0 : 1;
}
