/*
 * Turns a player's action at the owner into one set of effects on objects named in the level file.
 * Initialize resolves the names to weak references, which Trigger locks one by one, so objects
 * destroyed meanwhile are skipped. Update offers the action to touching players until done is set.
 * The compulsory list and the count of those done are shared by all sabotages.
 */
#include "Game/Logic/Sabotage/Sabotage.h"

#include <imgui.h>

#include "Game/Logic/FireLogic/FireLogic.h"
#include "Game/Logic/NPCLogic/NPCLogic.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/PlayerActions.h"
#include "Game/Shared/Sabotages.h"

namespace Engine {

Sabotage::Sabotage(GameObject* owner) : Component(owner) {
    RegisterProperty("triggerDistance", triggerDistance);
    RegisterProperty("fireToActivate", fireToActivate);
    RegisterProperty("compulsory", compulsory);
    RegisterProperty("listOfFireMan", listOfFireMan);
    RegisterProperty("listOfNPC", listOfNPC);
    RegisterProperty("destroyObj", destroyObj);
    if (owner) AddCompulsorySabotage(owner);
}

Sabotage::~Sabotage() {
    if (!gCompulsorySabotages.empty()) gCompulsorySabotages.pop_back();
}

void Sabotage::ShowInEditor() {
    if (!ImGui::GetCurrentContext()) return;
    ImGui::InputFloat("distanceToTrigger", &triggerDistance, 0.0f, 0.0f, "%f");
    EditText("fires' obj name", fireToActivate, 29);
    ImGui::Checkbox("compulsory for level?", &compulsory);
    EditNameRows("Add obj destroyed", "name of object", destroyObj);
    EditNameRows("Add NPC", "name of npcAI", listOfNPC);
    EditNameRows("Add AI", "name of patrolAI", listOfFireMan);
}

bool Sabotage::Initialize() {
    destroyObjects = FindNamedObjects(destroyObj);
    fireMen = FindNamedObjects(listOfFireMan);
    npcObjects = FindNamedObjects(listOfNPC);
    fireObjects.clear();
    if (!fireToActivate.empty()) {
        const auto objects = Objects();
        for (const auto& object : objects)
            if (object && object->name == fireToActivate) fireObjects.push_back(object);
    }
    ShowSprite(owner, false);
    // The constructor enlisted this owner whatever its compulsory flag, so an optional one takes
    // itself off here.
    if (!compulsory) RemoveCompulsorySabotage(owner);
    // Shared count: each sabotage's Initialize zeroes it again, so all must have run before the
    // first Trigger.
    gSabotagesDone = 0;
    // The warning Trigger queues ends by itself, with or without a machine sabotage in the level.
    RegisterHideLine();
    return true;
}

bool Sabotage::Update() {
    if (!owner) return true;
    // Iterates over a copy, so a change to gPlayers during the loop cannot invalidate it.
    const std::vector<GameObject*> players = gPlayers;
    for (GameObject* playerObject : players) {
        PlayerLogic* player = PlayerOf(playerObject);
        if (!player) continue;
        // Withdrawn first and offered again only on contact, so the offer lapses once the player
        // steps away or the sabotage is done. A second player pressing in the same frame finds
        // done set, so the count rises once.
        WithdrawAction(player, owner);
        if (done || CollisionQuery(playerObject, owner) == 0) continue;
        OfferAction(player, owner);
        if (player->actionPressed) Trigger();
    }
    return true;
}

void Sabotage::Trigger() {
    StartCountdown();
    for (const auto& entry : fireObjects)
        if (auto fire = entry.lock())
            if (FireLogic* logic = fire->GetComponent<FireLogic>()) logic->burning = true;
    if (!fireMen.empty()) QueueHideWarning();
    for (const auto& entry : destroyObjects)
        if (auto object = entry.lock()) ShowSprite(object.get(), false);
    const bool endgame = owner && owner->name == "endgameExplosive";
    for (const auto& entry : npcObjects) {
        auto worker = entry.lock();
        if (!worker) continue;
        ShowSprite(worker.get(), true);
        // The endgame explosive sets goHitSanta on its workers instead of moving.
        if (NPCLogic* npc = worker->GetComponent<NPCLogic>()) (endgame ? npc->goHitSanta : npc->moving) = true;
    }
    for (const auto& entry : fireMen)
        if (auto guard = entry.lock()) SendGuardToFire(guard.get());
    done = true;
    if (compulsory) ++gSabotagesDone;
}

}  // namespace Engine
