#pragma once

#include <string>
#include <vector>

#include "Core/Component.h"
#include "Core/Math.h"

namespace Engine {

class ParticleEmitter : public Component {
    QUILLO_COMPONENT(ParticleEmitter, 8)
public:
    bool warmedUp = true;
    bool active = true;
    float warmUpTime = 0.0f;
    int32_t emitCount = 0;
    float emitRate = 10.0f;
    float emitVariance = 0.0f;
    float size = 1.0f;
    float sizeVariance = 0.5f;
    float lifetime = 1.0f;
    float lifetimeVariance = 0.2f;
    float spin = 0.0f;
    float spinVariance = 50.0f;
    bool randomSpin = true;
    float emitterVelocityPercent = 0.0f;
    float speed = 10.0f;
    float eulerAngle = 0.0f;
    float randomEulerAngle = 0.0f;
    int32_t particlePrepared = 10;
    float timeSinceBurst = 0.0f;
    float burstInterval = 0.0f;
    int32_t burstCount = 1;
    float currentWarmUpTime = 0.0f;
    std::string particleSprite;
    Vec3 randomPosition;
    Vec3 deltaPosition;
    Vec3 tintColor;
    Vec3 secondTint;  // kept for the layout; the second set of tint keys refers to tintColor
    bool isThisCheckpoint = false;
    bool willFading = false;
    std::vector<GameObject*> pool;  // not owned: the engine's object list owns the particles

    explicit ParticleEmitter(GameObject* owner = nullptr) : Component(owner) { Register(); }

private:
    void Register() {
        RegisterProperty("active", active);
        RegisterProperty("currentWarmUpTime", currentWarmUpTime);
        RegisterProperty("warmUpTime", warmUpTime);
        RegisterProperty("emitCount", emitCount);
        RegisterProperty("emitRate", emitRate);
        RegisterProperty("emitVariance", emitVariance);
        RegisterProperty("size", size);
        RegisterProperty("sizeVariance", sizeVariance);
        RegisterProperty("lifetime", lifetime);
        RegisterProperty("lifetimeVariance", lifetimeVariance);
        RegisterProperty("spin", spin);
        RegisterProperty("spinVariance", spinVariance);
        RegisterProperty("randomSpin", randomSpin);
        RegisterProperty("emitterVelocityPercent", emitterVelocityPercent);
        RegisterProperty("speed", speed);
        RegisterProperty("eulerAngle", eulerAngle);
        RegisterProperty("randomEulerAngle", randomEulerAngle);
        RegisterProperty("particlePrepared", particlePrepared);
        RegisterProperty("particleSprite", particleSprite);
        RegisterProperty("randomPositionX", randomPosition.x);
        RegisterProperty("randomPositionY", randomPosition.y);
        RegisterProperty("randomPositionZ", randomPosition.z);
        RegisterProperty("deltaPositionX", deltaPosition.x);
        RegisterProperty("deltaPositionY", deltaPosition.y);
        RegisterProperty("deltaPositionZ", deltaPosition.z);
        RegisterProperty("tintColorX", tintColor.x);
        RegisterProperty("tintColorY", tintColor.y);
        RegisterProperty("tintColorZ", tintColor.z);
        // The tint keys come twice in stored files and a reader sets the first match each time, so the
        // second set refers to the tint as well: a saved level repeats its tint and reads it back unchanged.
        RegisterProperty("tintColorX", tintColor.x);
        RegisterProperty("tintColorY", tintColor.y);
        RegisterProperty("tintColorZ", tintColor.z);
        RegisterProperty("is this checkpoint?", isThisCheckpoint);
        RegisterProperty("willFading", willFading);
    }
};

}  // namespace Engine
