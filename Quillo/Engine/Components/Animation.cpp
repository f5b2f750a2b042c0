#include "Components/Animation.h"

namespace Engine {

Animation LoadAtlasAnimation(const std::string&, GameObject*) { return Animation(); }
bool PlayAnimationForward(GameObject*, float&, float, Animation&) { return false; }
bool PlayAnimationBackward(GameObject*, float&, float, Animation&) { return false; }
void ResetAnimation(GameObject*, float&, float, Animation&) {}
void SetAnimationFrame(GameObject*, Animation&, unsigned int) {}
void SetupSpriteSheet(Sprite*, int, int, const std::string&, float) {}
void StepSheetFrame(Sprite*, float) {}
void SetSheetFrame(Sprite*, int, bool) {}

}  // namespace Engine
