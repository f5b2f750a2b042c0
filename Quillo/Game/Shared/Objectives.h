#pragma once
// The running level's goal counts that the HUD shows and the level scripting checks: the compulsory
// sabotages and how many went off, the required evidence and how much was handed in.

#include <list>
#include <vector>

#include "Script/Script.h"

namespace Engine {

// One entry per compulsory sabotage of the level (duplicates count); its size is the required count.
extern std::list<GameObject*> gCompulsorySabotages;
extern int gSabotagesDone;
// Owners of the required and the optional evidence, in Initialize order.
extern std::vector<GameObject*> gRequiredEvidence;
extern std::vector<GameObject*> gOptionalEvidence;
// Required evidence handed in during the running level.
extern int gRequiredEvidenceDelivered;

// Empties the lists and zeroes the counts.
void ResetObjectives();

}  // namespace Engine
