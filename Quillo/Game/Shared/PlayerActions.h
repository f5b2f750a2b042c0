#pragma once
// What other scripts do to a player: find it, offer it their action, and catch it.

#include <memory>
#include <vector>

#include "Script/Script.h"

namespace Engine {

class PlayerLogic;

// The objects whose name contains "Player", in object order.
std::vector<std::shared_ptr<GameObject>> PlayerNamedObjects();

// Offers the target's action to the player (target = the object, prompt shown), only while the
// player has neither a target nor a shown prompt. True when the offer was taken.
bool OfferAction(PlayerLogic* player, GameObject* target);
// Withdraws the offer (both cleared), only while the player's target is this object.
void WithdrawAction(PlayerLogic* player, GameObject* target);
// The per-frame rule of an offering object: withdraw, then offer again while it still touches.
void RefreshOffer(PlayerLogic* player, GameObject* target, bool touching);

// A guard or camera catches the player: catch position = its translation, caught and frozen set,
// the "Step" sound stopped. The player's script then drops what it carries and walks it to its
// penalty position. False for an object without a PlayerLogic.
bool CatchPlayer(GameObject* playerObject);

}  // namespace Engine
