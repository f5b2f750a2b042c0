#pragma once
// The editors' shared model, free of any GUI: picking, rectangle selection, group drags, panning,
// snapping, zoom steps and atlas look-ups over the engine's object list.

#include <memory>
#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Math.h"
#include "Graphics/TextureAtlas.h"

namespace Engine {

class Sprite;
class Transform;

namespace Editor {

using ObjectList = std::vector<std::shared_ptr<GameObject>>;

// The smallest zoom (world units per pixel) a wheel notch leaves; 0 or less would flip or empty the view.
constexpr float kMinZoom = 0.01f;

struct ZoomRule {
    float step;
    float max;
};

// Wheel direction as the input layer gives it: 0 a notch down (zoom out), 1 a notch up, other none.
// Above the maximum the zoom first passes it by one step and is then set to it; it never falls below kMinZoom.
float StepZoom(float zoom, int wheel, const ZoomRule& rule);

// floor(value / step) * step; a step of 0 or a step that is not a finite number leaves the value as it is.
float SnapDown(float value, float step);

// True when p lies strictly inside the object's translation ± scale / 2 (objects without a Transform: false).
bool HitByPoint(const GameObject& object, const Vec2& p);

// The hit object with the largest translation z, of equal z the later one; null when none is hit.
std::shared_ptr<GameObject> PickTopmost(const ObjectList& objects, const Vec2& p);

struct Rect {
    Vec2 min;
    Vec2 max;
};

// Objects whose box (translation, size from the BoxCollision when there is one, else the scale) overlaps
// the rectangle strictly on both axes, in list order.
ObjectList ObjectsInRect(const ObjectList& objects, const Rect& rect);

// Sets the object's Sprite::selected when it has a sprite.
void MarkSelected(GameObject* object, bool selected);

// A set of selected objects whose marks follow it.
struct Selection {
    ObjectList members;

    bool Empty() const { return members.empty(); }
    bool Contains(const GameObject* object) const;
    // Clears every member's mark and empties the set.
    void Clear();
    // Replaces the set, marking the new members.
    void Set(ObjectList objects);
};

// The selection rectangle started by holding the left button.
struct RubberBand {
    bool active = false;
    Vec2 start;
    Vec2 current;  // the mouse at the last step
    Rect corners;
    float holdTimer = 0.0f;

    // One frame; true when an active rectangle ended this frame, with its last corners in `endedRect`.
    // `blocked`: a rectangle may not start (an object in hand). `stopOnGui`: the cursor over the GUI ends
    // the rectangle as a release does.
    bool Update(bool leftDown, bool overGui, bool stopOnGui, bool blocked, const Vec2& mouse, float frameTime,
                float holdDelay, Rect& endedRect);
    void Reset();
};

// A right-button drag of a group: members keep their offsets from an anchor that follows the mouse.
struct GroupDrag {
    bool active = false;
    Vec2 anchor;
    Vec2 lastMouse;

    void Update(bool rightDown, const ObjectList& members, const Vec2& mouse);
    void Reset() { *this = GroupDrag(); }
};

// A middle-button pan: the camera moves by half the mouse's movement, against it.
struct Pan {
    bool active = false;
    Vec2 last;

    void Update(bool middleDown, const Vec2& mouse, float cameraCentre[2]);
    void Reset() { *this = Pan(); }
};

// Removes the object from the engine's list; false when it was not in it.
bool RemoveFromEngine(GameObject* object);

// The names of the engine's objects in list order.
std::vector<std::string> ObjectNames(const ObjectList& objects);

// The entries of a folder of script sources that name registered script component types, in listing
// order. A folder that cannot be listed gives an empty list and one message line.
std::vector<std::string> ReadScriptNames(const std::string& folder);

// Type names of the object's script components, in GetLogicComponents order.
std::vector<std::string> ScriptNamesOf(const GameObject& object);

// The last atlas entry whose name contains `name` (null when none); `atlasOut` gets its atlas.
const AtlasEntry* FindEntryContaining(const std::vector<TextureAtlas>& atlases, const std::string& name,
                                      const TextureAtlas** atlasOut);
// The first entry named exactly `name`, else the last entry whose name contains it; null for an empty name.
const AtlasEntry* FindEntryForSource(const std::vector<TextureAtlas>& atlases, const std::string& name,
                                     const TextureAtlas** atlasOut);
// Gives the sprite the entry's frame: offset, mesh, texture and atlas image.
void ApplyAtlasEntry(Sprite& sprite, const TextureAtlas& atlas, const AtlasEntry& entry);

// A panel's position and scale fields from the transform: translation x, y, z and scale x, y.
void ReadPlacement(const Transform& transform, float (&position)[3], float (&scale)[2]);

// An entry of a level folder as a level name: the part before its first '.'.
std::string LevelNameFromEntry(const std::string& entry);

// Copies text into a fixed buffer, cut to fit and always terminated.
void CopyToBuffer(char* buffer, size_t size, const std::string& text);
template <size_t N>
void CopyToBuffer(char (&buffer)[N], const std::string& text) {
    CopyToBuffer(buffer, N, text);
}

}  // namespace Editor
}  // namespace Engine
