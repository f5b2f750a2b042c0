/*
 * Carries evidence from the floor through a player's hands to the informant, and stores which
 * optional items were collected. GrabEvidence links player and item through carriedObject and
 * holder; HandInEvidence starts from carriedObject, clears it and marks the item as collected.
 * EvidenceProgressText turns those marks into lines that ReadEvidenceProgress can parse, and
 * WriteFileAtomically puts such text on disk.
 */
#include "Game/Shared/Evidence.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Game/Logic/Brick/Brick.h"
#include "Game/Logic/Evidence/Evidence.h"
#include "Game/Logic/EvidenceUI/EvidenceUI.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/Objectives.h"

namespace Engine {

std::string EvidenceProgressFile(LevelId level) {
    return "../Data/Evidence/OptionalEvidences" + std::to_string(static_cast<int>(level)) + ".txt";
}

bool HasEvidenceProgressFile(LevelId level) {
    return level == LevelIds::One || level == LevelIds::Two || level == LevelIds::Three || level == LevelIds::Four;
}

std::vector<size_t> ReadEvidenceProgress(const std::string& path) {
    std::vector<size_t> indices;
    std::ifstream in(path);
    if (!in) return indices;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Nine digits at most keep stoul in range, as 999999999 fits a 32-bit unsigned long. The
        // digits-only test keeps it from throwing on other text or accepting a minus sign.
        if (line.empty() || line.size() > 9 || line.find_first_not_of("0123456789") != std::string::npos) continue;
        indices.push_back(static_cast<size_t>(std::stoul(line)));
    }
    return indices;
}

std::string EvidenceProgressText(const std::vector<GameObject*>& optionalEvidence) {
    std::ostringstream text;
    size_t index = 0;
    for (GameObject* object : optionalEvidence) {
        Evidence* evidence = object ? object->GetComponent<Evidence>() : nullptr;
        if (!evidence) continue;
        // The index counts every listed object with an Evidence, collected or not. With the first
        // and third of three collected, the text is 0 and 2 on separate lines.
        if (!evidence->uncollected) text << index << '\n';
        ++index;
    }
    return text.str();
}

bool WriteFileAtomically(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    // Written in the parent folder, so that a half-written file never stands in the target's folder.
    const fs::path folder = target.parent_path();
    // For ../Data/Evidence/OptionalEvidences2.txt this gives ../Data/.OptionalEvidences2.txt.tmp.
    const fs::path temporary = folder.parent_path() / ("." + target.filename().string() + ".tmp");
    auto fail = [&](const std::string& why) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        std::cout << "ERROR: could not write " << path << " (" << why << "); it keeps its old content." << std::endl;
        return false;
    };
    std::error_code error;
    if (!fs::is_directory(folder, error)) return fail("no folder " + folder.string());
    {
        // The enclosing block closes the stream before the rename. Binary mode keeps each line
        // feed a single byte on Windows as well.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return fail(std::strerror(errno));
        out << text;
        out.flush();
        if (!out) return fail(std::strerror(errno));
    }
    fs::rename(temporary, target, error);
    if (error) return fail(error.message());
    return true;
}

void GrabEvidence(PlayerLogic& player) {
    GameObject* self = player.owner;
    if (!self || !self->GetComponent<BoxCollision>()) return;
    // A copy, so the loop does not depend on the player's list staying unchanged.
    const std::vector<GameObject*> items = player.evidenceObjects;
    for (GameObject* item : items) {
        if (!item || !item->GetComponent<BoxCollision>() || !item->GetComponent<RigidBody>()) continue;
        Evidence* evidence = item->GetComponent<Evidence>();
        if (!evidence || !evidence->pickable || !evidence->uncollected) continue;
        if (CollisionQuery(self, item) == 0) continue;
        player.holding = true;
        // The prompt is claimed only when none is up, so one that belongs to another object is
        // left alone.
        if (!player.interactionTarget && !player.promptVisible) {
            player.interactionTarget = item;
            player.promptVisible = true;
        }
        // Whoever else carries the item is emptied first, so that two players do not hold it at
        // once. The id test keeps the player from taking it from himself.
        for (GameObject* other : gPlayers) {
            PlayerLogic* logic = PlayerOf(other);
            if (!logic || other->id == self->id || logic->carriedObject != item) continue;
            logic->ShowIdleFrame(false);
            player.ShowIdleFrame(true);
            logic->carriedObject = nullptr;
        }
        player.carriedObject = item;
        if (Sprite* sprite = item->GetComponent<Sprite>()) sprite->enabled = false;
        PlaySound("Grab");
        player.ShowIdleFrame(true);
        RigidBody* body = item->GetComponent<RigidBody>();
        // Stops the item, so it does not keep the motion it had on the floor.
        body->force = Vec3();
        body->velocity = Vec3();
        evidence->holder = &player;
    }
}

bool SendEvidenceHome(GameObject* item) {
    Evidence* evidence = item ? item->GetComponent<Evidence>() : nullptr;
    if (!evidence) return false;
    evidence->SendHome();
    return true;
}

bool HandInEvidence(PlayerLogic& player, GameObject* evidenceIcon) {
    GameObject* item = player.carriedObject;
    Evidence* evidence = item ? item->GetComponent<Evidence>() : nullptr;
    if (!evidence) return false;
    // A prompt for some other object stays up.
    if (player.interactionTarget == item) {
        player.interactionTarget = nullptr;
        player.promptVisible = false;
    }
    if (!evidence->optional) ++gRequiredEvidenceDelivered;
    if (EvidenceUI* icon = evidenceIcon ? evidenceIcon->GetComponent<EvidenceUI>() : nullptr) icon->advance = true;
    // With both flags false GrabEvidence passes over the item, and with the hands emptied below a
    // second call returns false, so a required item is counted once.
    evidence->pickable = false;
    evidence->uncollected = false;
    player.holding = false;
    player.carriedObject = nullptr;
    player.poof = true;
    if (Transform* t = player.owner ? player.owner->GetComponent<Transform>() : nullptr)
        player.poofLastPosition = Vec2(t->translation.x, t->translation.y);
    return true;
}

}  // namespace Engine
