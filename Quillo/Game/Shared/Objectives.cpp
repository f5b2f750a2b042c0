/*
 * Defines the running level's goal lists and counters; the lists hold plain pointers, so clearing
 * them destroys no object.
 */
#include "Game/Shared/Objectives.h"

namespace Engine {

std::list<GameObject*> gCompulsorySabotages;
int gSabotagesDone = 0;
std::vector<GameObject*> gRequiredEvidence;
std::vector<GameObject*> gOptionalEvidence;
int gRequiredEvidenceDelivered = 0;

void ResetObjectives() {
    gCompulsorySabotages.clear();
    gSabotagesDone = 0;
    gRequiredEvidence.clear();
    gOptionalEvidence.clear();
    gRequiredEvidenceDelivered = 0;
}

}  // namespace Engine
