/*
 * Builds a shadow object from the walker's Transform and Sprite as they are at the time of the
 * call. Position, scale and visibility are copied once, so nothing here follows the walker
 * afterwards.
 */
#include "Game/Shared/WalkerShadow.h"

#include "Game/Shared/ObjectParts.h"
#include "Game/Shared/Sight.h"

namespace Engine {

std::shared_ptr<GameObject> MakeWalkerShadow(GameObject* walker, float drop) {
    Transform* own = TransformOf(walker);
    if (!own) return nullptr;
    GameObject* made = CreateObject("shadow");
    if (!made) return nullptr;
    Transform* t = made->AddComponent<Transform>();
    t->translation = Vec3(own->translation.x, own->translation.y - drop, own->translation.z - 1.0f);
    t->scale = Vec3(own->scale.x * 0.5f, own->scale.y * 0.25f, 0.0f);
    Sprite* s = made->AddComponent<Sprite>();
    SetSpriteSource(s, "GameObjects/shadowplayer.png");
    s->transparency = 0.4f;
    // A walker without a Sprite leaves the shadow at the new Sprite's own default.
    if (Sprite* look = SpriteOf(walker)) s->enabled = look->enabled;
    return SharedObject(made);
}

}  // namespace Engine
