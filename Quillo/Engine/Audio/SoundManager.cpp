#include "Audio/SoundManager.h"

namespace Engine {

bool InitAudio() { return true; }
bool UpdateAudio() { return true; }
bool StopAllSounds() { return true; }
bool MuteMasterForFocus(bool) { return true; }

}  // namespace Engine
