/*
 * Gathers the level's evidence and its end script once at the start, then asks for the end
 * whenever a gathered item touches the owner.
 */
#include "Game/Logic/VurorazVent/VurorazVent.h"

#include "Game/Logic/EndGameLogic/EndGameLogic.h"
#include "Game/Logic/Evidence/Evidence.h"
#include "Game/Shared/EndGame.h"

namespace Engine {

bool VurorazVent::Initialize() {
    // The level's end script by type (then by name), whatever its object is called.
    EndGameLogic* end = FindEndGame();
    endGameObject = end ? end->owner : nullptr;
    look = LoadAtlasAnimation("rudolphplaqueanim", owner);
    // Cleared first so that a second start does not list items twice. Evidence created after this
    // point is not in the list and does not trigger the end.
    evidenceObjects.clear();
    for (const auto& object : Objects())
        if (object && object->GetComponent<Evidence>()) evidenceObjects.push_back(object.get());
    body = owner ? owner->GetComponent<BoxCollision>() : nullptr;
    return true;
}

bool VurorazVent::Update() {
    // The vent does nothing without its own collision box or an end script.
    if (!body || !endGameObject) return true;
    EndGameLogic* end = endGameObject->GetComponent<EndGameLogic>();
    if (!end) return true;
    for (GameObject* evidence : evidenceObjects)
        if (CollisionQuery(owner, evidence) != 0) end->endRequested = true;
    return true;
}

}  // namespace Engine
