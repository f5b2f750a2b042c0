#include "Game/Logic/PlayerLogic/PlayerLogic.h"

#include <algorithm>

namespace Engine {

std::vector<GameObject*> gPlayers;
bool gSpeedCheat = false;

PlayerLogic::PlayerLogic(GameObject* owner) : Component(owner) {
    RegisterProperty("no", no);
    RegisterProperty("playerBack", playerBack);
    RegisterProperty("playerFront", playerFront);
    RegisterProperty("playerLeft", playerLeft);
    RegisterProperty("playerRight", playerRight);
    RegisterProperty("grabFront", grabFront);
    RegisterProperty("grabLeft", grabLeft);
    RegisterProperty("grabRight", grabRight);
    RegisterProperty("grabBack", grabBack);
    RegisterProperty("playerSpeed", playerSpeed);
    RegisterProperty("controlIndex", controlIndex);
    RegisterProperty("controlAction", controlAction);
    RegisterProperty("controlUp", controlUp);
    RegisterProperty("controlDown", controlDown);
    RegisterProperty("controlLeft", controlLeft);
    RegisterProperty("controlRight", controlRight);
    RegisterProperty("controlUpLeft", controlUpLeft);
    RegisterProperty("controlUpRight", controlUpRight);
    RegisterProperty("controlDownLeft", controlDownLeft);
    RegisterProperty("controlDownRight", controlDownRight);
    RegisterProperty("penaltyPositionX", penaltyPositionX);
    RegisterProperty("penaltyPositionY", penaltyPositionY);
    RegisterProperty("shadowObject", shadowObject);
    currentSpeed = playerSpeed;
    if (owner) gPlayers.push_back(owner);
}

PlayerLogic::~PlayerLogic() {
    if (!owner) return;
    auto it = std::find(gPlayers.begin(), gPlayers.end(), owner);
    if (it != gPlayers.end()) gPlayers.erase(it);
}

uint8_t PlayerLogic::GetKeyBindingType(const std::string& name) const {
    for (const Property& binding : keyBindings)
        if (binding.name == name) return binding.type;
    return 0;
}

void PlayerLogic::ShowInEditor() {}
bool PlayerLogic::Initialize() { return true; }
bool PlayerLogic::Update() { return true; }
bool PlayerLogic::Free() { return true; }
void PlayerLogic::UpdateMovement() {}
void PlayerLogic::UpdateWalkAnimation() {}
void PlayerLogic::ShowIdleFrame(bool) {}
void PlayerLogic::UpdateSpeedCheat() {}
void PlayerLogic::CreateActionPrompt() {}
void PlayerLogic::UpdateActionPrompt() {}
void PlayerLogic::UpdateCarried() {}
void PlayerLogic::UpdateCaught() {}
void PlayerLogic::UpdatePoof() {}
void PlayerLogic::TryGrabBrick() {}
void PlayerLogic::TryGrabEvidence() {}
void PlayerLogic::CreateSweatIcon() {}
void PlayerLogic::CreateShadow() {}
void PlayerLogic::RemoveCompanions() {}
bool PlayerLogic::Pad(int) const { return false; }
bool PlayerLogic::ActionInput() { return false; }
bool PlayerLogic::TouchesDoorWhileCarrying() { return false; }

}  // namespace Engine
