/*
 * Swaps the engine's input, platform and audio devices for fakes and back again, clearing input
 * state first so nothing carries over between tests.
 */
#include "FakeDevices.h"

#include <cstring>
#include <memory>

#include "Audio/SoundManager.h"
#include "Input/Input.h"

namespace QuilloTest {

namespace {
// Does not own the backend.
Engine::AudioLayer::FakeBackend* gFakeAudio = nullptr;
}

Engine::Platform::FakeBackend& UseFakeDevices() {
    using namespace Engine;
    std::memset(gKeyboardState, 0, sizeof gKeyboardState);
    std::memset(gKeyboardPrevious, 0, sizeof gKeyboardPrevious);
    std::memset(gTypingPrevious, 0, sizeof gTypingPrevious);
    for (auto& lock : gControllerLocks) lock = ControllerLock{};
    Platform::FakeBackend& platform = Platform::UseFakeBackend();
    // Audio is released before its backend is replaced.
    ReleaseAudio();
    gFakeAudio = nullptr;
    AudioLayer::SelectBackend([] {
        auto backend = std::make_unique<AudioLayer::FakeBackend>();
        // Noted before ownership passes to the caller; null until the factory runs.
        gFakeAudio = backend.get();
        return backend;
    });
    InitAudio();
    return platform;
}

Engine::AudioLayer::FakeBackend* FakeAudio() { return gFakeAudio; }

void ReleaseFakeDevices() {
    using namespace Engine;
    ReleaseAudio();
    gFakeAudio = nullptr;
    AudioLayer::SelectBackend(nullptr);
    Platform::UseSdlBackend();
}

}  // namespace QuilloTest
