/*
 * Changes a player's state on behalf of other objects. The interaction target and the prompt flag
 * form one slot: the first object to offer holds it, and only that object can clear it.
 */
#include "Game/Shared/PlayerActions.h"

#include "Game/Logic/PlayerLogic/PlayerLogic.h"

namespace Engine {

std::vector<std::shared_ptr<GameObject>> PlayerNamedObjects() {
    std::vector<std::shared_ptr<GameObject>> found;
    for (const auto& object : Objects())
        if (object && object->name.find("Player") != std::string::npos) found.push_back(object);
    return found;
}

bool OfferAction(PlayerLogic* player, GameObject* target) {
    if (!player || !target || player->interactionTarget || player->promptVisible) return false;
    player->interactionTarget = target;
    player->promptVisible = true;
    return true;
}

void WithdrawAction(PlayerLogic* player, GameObject* target) {
    if (!player || !target || player->interactionTarget != target) return;
    player->interactionTarget = nullptr;
    player->promptVisible = false;
}

// Withdrawing first matters: an offer is refused while the slot is taken, and an object no longer
// touched must give it up. Another object's offer stays untouched by either step.
void RefreshOffer(PlayerLogic* player, GameObject* target, bool touching) {
    WithdrawAction(player, target);
    if (touching) OfferAction(player, target);
}

bool CatchPlayer(GameObject* playerObject) {
    PlayerLogic* player = PlayerOf(playerObject);
    if (!player) return false;
    // An object without a Transform is still caught, but keeps its earlier catch position.
    if (Transform* t = playerObject->GetComponent<Transform>()) player->catchPosition = Vec2(t->translation.x, t->translation.y);
    player->frozen = true;
    player->caught = true;
    StopSound("Step");
    player->stepSoundPlaying = false;
    return true;
}

}  // namespace Engine
