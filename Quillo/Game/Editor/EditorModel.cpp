/*
 * Implements editor operations that need no drawing: picking and selecting objects, dragging them,
 * moving the view, and looking up scripts and atlas images. RubberBand, GroupDrag and Pan keep
 * state between calls and expect one Update per frame with the button state and the mouse
 * position; releasing the button ends them. A finished band yields a rectangle with ordered
 * corners, the form ObjectsInRect needs. Selection keeps its member list and the sprites' selected
 * flags in step.
 */
#include "Game/Editor/EditorModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

#include "Components/BoxCollision.h"
#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Core/ComponentPrototypes.h"
#include "Core/CoreEngine.h"
#include "Core/Utility.h"

namespace Engine {
namespace Editor {

float StepZoom(float zoom, int wheel, const ZoomRule& rule) {
    if (wheel == 0) zoom = zoom < rule.max ? zoom + rule.step : rule.max;
    else if (wheel == 1) zoom = zoom > kMinZoom ? zoom - rule.step : kMinZoom;
    if (!(zoom >= kMinZoom)) zoom = kMinZoom;  // also catches NaN
    return zoom;
}

float SnapDown(float value, float step) {
    if (step == 0.0f || !std::isfinite(step)) return value;
    // floor rounds toward minus infinity, so the grid stays even across zero: with step 32, 70
    // gives 64 and -5 gives -32.
    return std::floor(value / step) * step;
}

bool HitByPoint(const GameObject& object, const Vec2& p) {
    const Transform* transform = object.GetComponent<Transform>();
    if (!transform) return false;
    const float hx = transform->scale.x / 2.0f, hy = transform->scale.y / 2.0f;
    const Vec3& t = transform->translation;
    // The scale is the full size around the centre, and the comparisons are strict: with centre 10
    // and width 4, x must lie between 8 and 12, and a point on the edge misses.
    return t.x - hx < p.x && p.x < t.x + hx && t.y - hy < p.y && p.y < t.y + hy;
}

std::shared_ptr<GameObject> PickTopmost(const ObjectList& objects, const Vec2& p) {
    std::shared_ptr<GameObject> taken;
    float takenZ = 0.0f;
    for (const auto& object : objects) {
        if (!object || !HitByPoint(*object, p)) continue;
        // HitByPoint has already established that the Transform exists. On equal depth the later
        // object in the list wins.
        const float z = object->GetComponent<Transform>()->translation.z;
        if (taken && z < takenZ) continue;
        taken = object;
        takenZ = z;
    }
    return taken;
}

ObjectList ObjectsInRect(const ObjectList& objects, const Rect& rect) {
    ObjectList caught;
    for (const auto& object : objects) {
        if (!object) continue;
        const Transform* transform = object->GetComponent<Transform>();
        if (!transform) continue;
        float hw = transform->scale.x / 2.0f, hh = transform->scale.y / 2.0f;
        // A collision box replaces the Transform's size but not its centre.
        if (const BoxCollision* box = object->GetComponent<BoxCollision>()) {
            hw = box->scaleHorizontal / 2.0f;
            hh = box->scaleVertical / 2.0f;
        }
        const float cx = transform->translation.x, cy = transform->translation.y;
        if (rect.max.x > cx - hw && cx + hw > rect.min.x && rect.max.y > cy - hh && cy + hh > rect.min.y)
            caught.push_back(object);
    }
    return caught;
}

void MarkSelected(GameObject* object, bool selected) {
    if (!object) return;
    if (Sprite* sprite = object->GetComponent<Sprite>()) sprite->selected = selected;
}

bool Selection::Contains(const GameObject* object) const {
    for (const auto& member : members)
        if (member.get() == object) return true;
    return false;
}

void Selection::Clear() {
    for (const auto& member : members) MarkSelected(member.get(), false);
    members.clear();
}

void Selection::Set(ObjectList objects) {
    // Clearing first keeps the marks right for objects in both the old and the new list. The
    // argument is taken by value, so a copy of members survives the clearing.
    Clear();
    members = std::move(objects);
    for (const auto& member : members) MarkSelected(member.get(), true);
}

bool RubberBand::Update(bool leftDown, bool overGui, bool stopOnGui, bool blocked, const Vec2& mouse,
                        float frameTime, float holdDelay, Rect& endedRect) {
    if (!leftDown || (stopOnGui && overGui)) {
        // endedRect is written on every call that gets here, so it counts only when the result is
        // true. It holds the corners of the last held frame and must be copied before Reset wipes
        // them.
        const bool ended = active;
        endedRect = corners;
        Reset();
        return ended;
    }
    if (active) {
        current = mouse;
        corners.min = Vec2(std::min(start.x, mouse.x), std::min(start.y, mouse.y));
        corners.max = Vec2(std::max(start.x, mouse.x), std::max(start.y, mouse.y));
        return false;
    }
    if (blocked) return false;
    // The band starts on the call after the timer reaches the delay: with a delay of 0.5 and
    // frames of 0.25, the third call starts it.
    if (holdTimer < holdDelay) {
        holdTimer += frameTime;
    } else {
        holdTimer = 0.0f;
        active = true;
        start = current = mouse;
        corners.min = corners.max = mouse;
    }
    return false;
}

void RubberBand::Reset() { *this = RubberBand(); }

void GroupDrag::Update(bool rightDown, const ObjectList& members, const Vec2& mouse) {
    if (!rightDown || members.empty()) {
        active = false;
        return;
    }
    if (!active) {
        // The first frame only records the members' average position as anchor and each member's
        // offset from it. Later frames reuse those offsets, so the list must stay the same during
        // a drag; it must not hold null entries.
        Vec2 sum;
        size_t count = 0;
        for (const auto& member : members)
            if (const Transform* t = member->GetComponent<Transform>()) {
                sum = sum + Vec2(t->translation.x, t->translation.y);
                ++count;
            }
        anchor = count ? sum * (1.0f / static_cast<float>(count)) : mouse;
        lastMouse = mouse;
        for (const auto& member : members)
            if (Transform* t = member->GetComponent<Transform>())
                t->dragOffset = Vec3(t->translation.x - anchor.x, t->translation.y - anchor.y, 0.0f);
        active = true;
        return;
    }
    if (!(mouse == lastMouse)) {
        // The anchor follows mouse differences, so the group does not jump to the cursor: members
        // at x 10 and 30 give anchor 20, and a move of 5 puts them at 15 and 35.
        anchor = anchor + (mouse - lastMouse);
        lastMouse = mouse;
    }
    for (const auto& member : members)
        if (Transform* t = member->GetComponent<Transform>()) {
            t->translation.x = anchor.x + t->dragOffset.x;
            t->translation.y = anchor.y + t->dragOffset.y;
        }
}

void Pan::Update(bool middleDown, const Vec2& mouse, float cameraCentre[2]) {
    if (!middleDown) {
        active = false;
        return;
    }
    if (active) {
        // The centre moves against the mouse at half its speed: going from x 100 to 90 adds 5.
        cameraCentre[0] += (last.x - mouse.x) * 0.5f;
        cameraCentre[1] += (last.y - mouse.y) * 0.5f;
    }
    active = true;
    last = mouse;
}

bool RemoveFromEngine(GameObject* object) {
    return object && gCoreEngine && gCoreEngine->RemoveObject(object);
}

std::vector<std::string> ObjectNames(const ObjectList& objects) {
    std::vector<std::string> names;
    names.reserve(objects.size());
    for (const auto& object : objects)
        if (object) names.push_back(object->name);
    return names;
}

std::vector<std::string> ReadScriptNames(const std::string& folder) {
    std::vector<std::string> entries, names;
    if (!ListDirectory(folder, entries)) {
        std::cout << "Editor: the script folder " << folder << " cannot be listed; no scripts to add\n";
        return names;
    }
    for (const auto& entry : entries)
        if (TypeIdFromName(entry) >= kFirstScriptTypeId) names.push_back(entry);
    return names;
}

std::vector<std::string> ScriptNamesOf(const GameObject& object) {
    std::vector<std::string> names;
    for (const Component* component : object.GetLogicComponents()) names.push_back(component->GetTypeName());
    return names;
}

const AtlasEntry* FindEntryContaining(const std::vector<TextureAtlas>& atlases, const std::string& name,
                                      const TextureAtlas** atlasOut) {
    // The search runs on after a match, so the last one wins. The result points into atlases and
    // is valid only while their entries stay in place.
    const AtlasEntry* found = nullptr;
    for (const TextureAtlas& atlas : atlases)
        for (const AtlasEntry& entry : atlas.entries)
            if (entry.name.find(name) != std::string::npos) {
                found = &entry;
                if (atlasOut) *atlasOut = &atlas;
            }
    return found;
}

const AtlasEntry* FindEntryForSource(const std::vector<TextureAtlas>& atlases, const std::string& name,
                                     const TextureAtlas** atlasOut) {
    // An empty name would be contained in every entry.
    if (name.empty()) return nullptr;
    // An exact name goes first: for "tree", the entry "tree" is chosen even if "tree_big" comes
    // later.
    for (const TextureAtlas& atlas : atlases)
        for (const AtlasEntry& entry : atlas.entries)
            if (entry.name == name) {
                if (atlasOut) *atlasOut = &atlas;
                return &entry;
            }
    return FindEntryContaining(atlases, name, atlasOut);
}

void ApplyAtlasEntry(Sprite& sprite, const TextureAtlas& atlas, const AtlasEntry& entry) {
    sprite.frameOffset = entry.uvOffset;
    sprite.mesh = entry.mesh;
    sprite.textureId = atlas.texture;
    sprite.atlasImage = atlas.imagePath;
    sprite.atlasFrame = true;
}

// Cuts at the first dot, so "Cave.v2.xml" gives "Cave"; a name without a dot stays whole.
std::string LevelNameFromEntry(const std::string& entry) { return entry.substr(0, entry.find('.')); }

void ReadPlacement(const Transform& transform, float (&position)[3], float (&scale)[2]) {
    position[0] = transform.translation.x;
    position[1] = transform.translation.y;
    position[2] = transform.translation.z;
    scale[0] = transform.scale.x;
    scale[1] = transform.scale.y;
}

void CopyToBuffer(char* buffer, size_t size, const std::string& text) {
    if (!buffer || size == 0) return;
    // One byte is kept for the terminator: size 4 turns "Level" into "Lev". The check for size 0
    // above keeps the subtraction from wrapping.
    const size_t n = std::min(size - 1, text.size());
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

}  // namespace Editor
}  // namespace Engine
