#pragma once
// What the sabotage points and the machine sabotage share: the level's compulsory-sabotage list,
// sending guards to the fires, releasing workers, the informant's warning and the editor's name rows.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Game/Shared/Objectives.h"
#include "Script/Script.h"

namespace Engine {

// One entry per compulsory sabotage (owner) of the running level.
void AddCompulsorySabotage(GameObject* owner);
std::list<GameObject*>& GetCompulsorySabotages();
// Drops every entry naming the same object (by id) as the first entry that names it.
void RemoveCompulsorySabotage(GameObject* owner);

// The running level's objects with these names, in name order (names matching nothing are skipped).
std::vector<std::weak_ptr<GameObject>> FindNamedObjects(const std::vector<std::string>& names);

// A guard's fire run: a final-level guard goes back to patrolling; one at its post, patrolling,
// pausing or walking back starts the run now; any other waits for its alert or chase to end. A new
// run walks the path from its first point.
void SendGuardToFire(GameObject* guard);

// Registers the informant's warning "hide" with the speech bubble's end action.
void RegisterHideLine();
// Queues the warning; without a HUD that is said on standard output and nothing is queued.
void QueueHideWarning();
// Starts the countdown; without a HUD that is said on standard output.
void StartCountdown();

// Sprite shown or hidden, when the object has one.
void ShowSprite(GameObject* object, bool shown);

// The editor: a button that adds an empty name, then one text field (29 characters) per name.
void EditNameRows(const char* buttonLabel, const char* rowLabel, std::vector<std::string>& names);
// A text field of up to `capacity` characters written back to the string every frame.
void EditText(const char* label, std::string& text, size_t capacity);

}  // namespace Engine
