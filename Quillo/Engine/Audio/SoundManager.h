#pragma once

namespace Engine {

bool InitAudio();
bool UpdateAudio();
// Stops the channel of every sound instance.
bool StopAllSounds();
// The engine's inactive-window mute: pause the master group, set its volume to 1 or 0, unpause.
bool MuteMasterForFocus(bool windowActive);

}  // namespace Engine
