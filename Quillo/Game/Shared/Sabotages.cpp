/*
 * Collects what sabotage scripts share: the compulsory list, guard dispatch, the spoken warning
 * and the editor's text fields. The helpers skip null objects or missing components, so callers
 * need not check first.
 */
#include "Game/Shared/Sabotages.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

#include "Game/Logic/AllUIScript/AllUIScript.h"
#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Shared/Hud.h"
#include "Game/Shared/Sight.h"

namespace Engine {

void AddCompulsorySabotage(GameObject* owner) { gCompulsorySabotages.push_back(owner); }

std::list<GameObject*>& GetCompulsorySabotages() { return gCompulsorySabotages; }

void RemoveCompulsorySabotage(GameObject* owner) {
    if (!owner) return;
    auto first = std::find_if(gCompulsorySabotages.begin(), gCompulsorySabotages.end(),
                              [owner](GameObject* entry) { return entry && entry->id == owner->id; });
    if (first == gCompulsorySabotages.end()) return;
    // The entry is found by id but removed by pointer, which also drops its duplicates. The local
    // copy keeps the value alive while remove() erases the node it came from.
    GameObject* same = *first;
    gCompulsorySabotages.remove(same);
}

// Weak references let the found objects die with their level; a name listed twice gives two
// entries.
std::vector<std::weak_ptr<GameObject>> FindNamedObjects(const std::vector<std::string>& names) {
    std::vector<std::weak_ptr<GameObject>> found;
    for (const std::string& name : names)
        if (auto object = SharedObject(FindObject(name))) found.push_back(object);
    return found;
}

void SendGuardToFire(GameObject* guard) {
    PatrolAI* ai = guard ? guard->GetComponent<PatrolAI>() : nullptr;
    if (!ai) return;
    // A run under way (or paused by an alert or chase met on it) goes on from where it is.
    const bool running = ai->state == kGuardFireRun ||
                         (ai->returnState == kGuardFireRun && (ai->state == kGuardAlert || ai->state == kGuardChase));
    // Called only after the check above, because it may change the state that check reads.
    ai->SendOnFireRun();
    // Only a fresh run starts at point 0; resetting a run under way would send the guard back to
    // the path's beginning.
    if (!running && !ai->finalGuard) ai->firePathIndex = 0;
}

void RegisterHideLine() {
    RegisterSound("/hokkienVO/h_hide.ogg", "hide");
    // Attached under the same "hide" name that QueueHideWarning passes on.
    SetSoundCallback("hide", OnSpeechSoundEnd);
}

void QueueHideWarning() { SpeakIfPresent("Here they come.. Hide quickly!", AllUIScript::kInformant, "hide"); }

void StartCountdown() { StartLevelTimer(); }

void ShowSprite(GameObject* object, bool shown) {
    if (Sprite* sprite = object ? object->GetComponent<Sprite>() : nullptr) sprite->enabled = shown;
}

void EditText(const char* label, std::string& text, size_t capacity) {
    if (!ImGui::GetCurrentContext()) return;
    // One byte more than capacity, all zero: strncpy adds no terminator when the text fills its
    // limit, so the last byte has to be one already.
    std::vector<char> buffer(capacity + 1, '\0');
    std::strncpy(buffer.data(), text.c_str(), capacity);
    ImGui::InputText(label, buffer.data(), buffer.size());
    text = buffer.data();
}

void EditNameRows(const char* buttonLabel, const char* rowLabel, std::vector<std::string>& names) {
    if (!ImGui::GetCurrentContext()) return;
    // Added before the loop, so the new row shows in the same frame.
    if (ImGui::Button(buttonLabel)) names.emplace_back();
    char mark = '1';
    for (std::string& name : names) {
        const std::string label = std::string(rowLabel) + mark;
        EditText(label.c_str(), name, 29);
        ++mark;
    }
}

}  // namespace Engine
