#pragma once
// The fake platform and the fake sound output a headless engine runs on in tests.

#include "AudioLayer/ClockedBackend.h"
#include "Platform/Platform.h"

namespace QuilloTest {

// Every key, typed key and controller lock released, whatever an earlier test left; the fake
// platform selected; sound opened again on a fresh fake output. Returns the fake platform.
Engine::Platform::FakeBackend& UseFakeDevices();
// The fake output sound is playing on now (none before UseFakeDevices); its clock is the test's.
Engine::AudioLayer::FakeBackend* FakeAudio();
// Sound closed, and the real platform and output selected again.
void ReleaseFakeDevices();

}  // namespace QuilloTest
