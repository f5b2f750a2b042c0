/*
 * Plays a fire spot in stages: hidden, one explosion, then a looping fire or nothing. Initialize
 * loads both animations, sizes the smoke by the owner's height and makes a separate spark object;
 * burning, set from outside, starts the stages in Update. The spark is held by a weak pointer, so
 * each use locks it first and does without it once it is gone.
 */
#include "Game/Logic/FireLogic/FireLogic.h"

#include <imgui.h>

#include "Game/Shared/Sight.h"

namespace Engine {

void FireLogic::ShowInEditor() {
    if (ImGui::GetCurrentContext()) ImGui::Checkbox("leaves fire?", &fire);
}

bool FireLogic::Initialize() {
    RegisterSound("/levelSounds/burning.ogg", "fireSound");
    Transform* transform = owner ? owner->GetComponent<Transform>() : nullptr;
    const float h = transform ? transform->scale.y : 0.0f;

    if (Sprite* sprite = owner ? owner->GetComponent<Sprite>() : nullptr) {
        // The sprite's source name picks the large or the small fire; the sprite is then hidden
        // until Update finds burning set.
        const bool big = sprite->spriteSource.find("on_fire") != std::string::npos;
        fireAnimation = LoadAtlasAnimation(big ? "on_fire" : "small_fire", owner);
        sprite->enabled = false;
    }
    explosionAnimation = LoadAtlasAnimation("Explosion", owner);
    animationTimer = 0.0f;

    if (ParticleEmitter* smoke = owner ? owner->GetComponent<ParticleEmitter>() : nullptr) {
        // The smoke scales with the owner's height: 160 gives an emitCount of 8, a lifetime of 1,
        // 200 for particlePrepared, a random x of 24 and a y offset of -40. Without a transform
        // the height is 0 and so are these.
        smoke->emitCount = static_cast<int32_t>(h / 20.0f);
        smoke->lifetime = h / 160.0f;
        smoke->particlePrepared = static_cast<int32_t>(h / 0.8f);
        smoke->randomPosition.x = h / 200.0f * 30.0f;
        smoke->deltaPosition.y = -h * 0.25f;
    }
    MakeSpark(h);
    return true;
}

void FireLogic::MakeSpark(float h) {
    // A second start without a Free in between makes no second spark.
    if (auto old = spark.lock()) RemoveObject(old.get());
    GameObject* object = CreateObject("Spark");
    if (!object) return;
    spark = SharedObject(object);
    Transform* t = object->AddComponent<Transform>();
    if (Transform* own = owner ? owner->GetComponent<Transform>() : nullptr) {
        t->translation = own->translation;
        t->translation.z += 1.0f;
    }
    ParticleEmitter* e = object->AddComponent<ParticleEmitter>();
    // A height of exactly 100 counts as tall and gets the longer lifetime and the sideways spread.
    const bool tall = h >= 100.0f;
    e->particleSprite = "fireparticle.png";
    e->emitCount = 3;
    e->emitRate = 0.4f;
    e->emitVariance = 0.2f;
    e->size = 50.0f;
    e->sizeVariance = 30.0f;
    e->lifetime = tall ? 0.6f : 0.4f;
    e->lifetimeVariance = tall ? 0.4f : 0.1f;
    e->speed = 150.0f;
    e->eulerAngle = 1.5708f;
    e->randomEulerAngle = 0.785398f;
    e->randomPosition.x = tall ? 20.0f : 0.0f;
    // Update turns this on when the looping fire starts, so no sparks accompany the explosion.
    e->warmedUp = false;
}

bool FireLogic::Update() {
    if (!owner) return true;
    Sprite* sprite = owner->GetComponent<Sprite>();
    ParticleEmitter* smoke = owner->GetComponent<ParticleEmitter>();
    auto sparkObject = spark.lock();
    ParticleEmitter* sparks = sparkObject ? sparkObject->GetComponent<ParticleEmitter>() : nullptr;

    if (burning) {
        if (sprite) sprite->enabled = true;
        // The explosion lasts while its index lies within its frames. An animation without frames
        // is never in range, so the next stage follows at once.
        const bool exploding = explosionAnimation.index >= 0 &&
                               explosionAnimation.index < static_cast<int>(explosionAnimation.frames.size());
        if (exploding) {
            PlayAnimationForward(owner, animationTimer, 0.08f, explosionAnimation);
        } else if (fire) {
            PlayAnimationForward(owner, animationTimer, 0.4f, fireAnimation);
            if (smoke) smoke->warmedUp = true;
            if (sparks) sparks->warmedUp = true;
        } else if (sprite) {
            sprite->enabled = false;
        }
    } else if (smoke && sprite) {
        // Until burning is set the smoke follows the sprite's visibility, so hiding the sprite in
        // Initialize holds the smoke back too.
        smoke->warmedUp = sprite->enabled;
    }

    Transform* own = owner->GetComponent<Transform>();
    Transform* sparkAt = sparkObject ? sparkObject->GetComponent<Transform>() : nullptr;
    if (own && sparkAt) {
        // Only x and y follow the owner; z keeps the offset of 1 given in MakeSpark.
        sparkAt->translation.x = own->translation.x;
        sparkAt->translation.y = own->translation.y;
    }
    return true;
}

bool FireLogic::Free() {
    if (auto object = spark.lock()) RemoveObject(object.get());
    spark.reset();
    return true;
}

}  // namespace Engine
