#pragma once

#include <string>
#include <vector>

#include "Components/Transform.h"
#include "Core/Component.h"
#include "Core/GameObject.h"

namespace Engine {

// Reads "../Data/Controls/Player" + playerNumber + ".xml" into a key-binding table: each child of the
// root whose "name" matches an entry (first match) sets that entry's field from its text.
// False when the file does not load.
bool LoadControls(int playerNumber, std::vector<Property>& keyBindings);

// The player script's form: fills its keyBindings table.
template <typename Player>
bool LoadControls(int playerNumber, Player* player) {
    return player && LoadControls(playerNumber, player->keyBindings);
}

// Writes the key-binding table to "../Data/Controls/Player" + playerNumber + ".xml": each binding's
// element (found by its "name", or added) gets the value as text; other elements of a readable file
// stay. Written to a temporary file beside it, then renamed over it, so a failed write leaves the old
// file whole. False, with a line, when it cannot be written.
bool SaveControls(int playerNumber, const std::vector<Property>& keyBindings);

// Moves the transform to the position "../Data/Cheat/Level" + levelNumber + ".xml" lists for the area
// ("Area" + areaNumber) and player ("Player" + playerNumber). False when the file does not load, the
// area or player element is missing, or the transform is absent.
bool CheatTeleport(int levelNumber, int areaNumber, int playerNumber, Transform* transform);

// The player object's form: uses its player script's number `no` and its Transform.
template <typename Player>
bool CheatTeleport(int levelNumber, int areaNumber, GameObject* playerObject) {
    if (!playerObject) return false;
    Player* player = playerObject->GetComponent<Player>();
    Transform* transform = playerObject->GetComponent<Transform>();
    if (!player || !transform) return false;
    return CheatTeleport(levelNumber, areaNumber, static_cast<int>(player->no), transform);
}

// Sets the translation from "../Data/CheckPoint/" + name + ".xml"; false when the file does not load.
bool LoadCheckpoint(const std::string& name, Transform* transform);

// True when "../Data/" + name + ".xml" cannot be loaded as XML (missing, not well-formed, no root).
bool DataFileMissing(const std::string& name);

}  // namespace Engine
