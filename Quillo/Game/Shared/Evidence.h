#pragma once
// Evidence as the players and the informant handle it, and the level's evidence progress file.

#include <string>
#include <vector>

#include "Script/Script.h"

namespace Engine {

class PlayerLogic;

// "../Data/Evidence/OptionalEvidences" + level id + ".txt".
std::string EvidenceProgressFile(LevelId level);
// Only the four game levels keep one.
bool HasEvidenceProgressFile(LevelId level);

// The indices listed in a progress file, one decimal number a line (a carriage return before the
// line feed belongs to the line end); lines that are not numbers are skipped. Empty when the file
// does not open.
std::vector<size_t> ReadEvidenceProgress(const std::string& path);
// The progress lines for the running level's optional evidence: each item's place among the
// listed items that are no longer uncollected, in list order.
std::string EvidenceProgressText(const std::vector<GameObject*>& optionalEvidence);
// Replaces the file's content at once: written beside it and renamed over it, so a failed write
// leaves the old file whole. A failure is said on standard output; false then.
bool WriteFileAtomically(const std::string& path, const std::string& text);

// A player's grab: every takeable evidence it touches is taken in turn (from another player
// carrying it), hidden while carried; the last one stays carried.
void GrabEvidence(PlayerLogic& player);
// A caught player's item goes home: false when the object is no evidence.
bool SendEvidenceHome(GameObject* item);
// The informant takes what the player carries: the prompt released, a required item counted, the
// icon advanced, the item no longer pickable or uncollected, the player's hands emptied with a
// burst. False (nothing done) unless the player carries evidence.
bool HandInEvidence(PlayerLogic& player, GameObject* evidenceIcon);

}  // namespace Engine
